#!/usr/bin/env bash
# Writes the package's changelog.gz in Debian's format from NEWS: one entry per
# version, newest first, with that version's items, dated the day NEWS gives.
# The newest version in NEWS must be the one being packaged.
# Usage: changelog.sh <NEWS> <package> <version being packaged> <maintainer> <output>
set -euo pipefail
news=$1 package=$2 version=$3 maintainer=$4 output=$5

changelog=$(mktemp)
trap 'rm -f "$changelog"' EXIT

# Each version's lines: "version <number> <date>", then "item <text>" and
# "more <text>" for the lines that continue an item.
parsed=$(awk '
    /^Version [0-9][0-9.]*, [0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]$/ {
        sub(/,$/, "", $2); print "version", $2, $3; inside = 1; next
    }
    !inside || /^-+$/ || /^$/ { next }
    /^\* / { sub(/^\* /, ""); print "item", $0; next }
    /^  [^ ]/ { sub(/^  /, ""); print "more", $0; next }
    { print "stray", $0 }
' "$news")

newest=$(sed -n '1s/^version \([^ ]*\) .*/\1/p' <<<"$parsed")
if [[ $newest != "$version" ]]; then
    echo "changelog.sh: $news tells version '${newest:-none}' last, not $version" >&2
    exit 1
fi
if stray=$(grep -m1 '^stray ' <<<"$parsed"); then
    echo "changelog.sh: $news: a line that is neither an item nor its continuation: ${stray#stray }" >&2
    exit 1
fi

# An item in Debian's layout: "  * " and then four spaces, no line past 78 columns.
item() { fold -s -w 74 <<<"$1" | sed 's/ *$//; 1s/^/  * /; 2,$s/^/    /'; }
# Closes the entry of one version.
entry() {
    [[ ! -s $changelog ]] || echo >>"$changelog"
    {
        printf '%s (%s) unstable; urgency=medium\n\n' "$package" "$1"
        printf '%s' "$2"
        printf '\n -- %s <>  %s\n' "$maintainer" "$(LC_ALL=C date -u -R -d "$3 12:00")"
    } >>"$changelog"
}

current='' date='' items='' text=''
while read -r kind rest; do
    case $kind in
    version)
        [[ -z $text ]] || items+=$(item "$text")$'\n'
        [[ -z $current ]] || entry "$current" "$items" "$date"
        read -r current date <<<"$rest"
        items='' text=''
        ;;
    item)
        [[ -z $text ]] || items+=$(item "$text")$'\n'
        text=$rest
        ;;
    more) text+=" $rest" ;;
    esac
done <<<"$parsed"
[[ -z $text ]] || items+=$(item "$text")$'\n'
[[ -z $current ]] || entry "$current" "$items" "$date"

# No name and no time stamp in the gzip header, so the same NEWS packs the same.
gzip -9n -c "$changelog" >"$output"
