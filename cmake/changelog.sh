#!/usr/bin/env bash
# Writes the package's changelog.gz in Debian's format from the git history:
# one entry per version, telling the commits made since that version was set,
# newest first, each signed by the newest commit's author and date.
# Usage: changelog.sh <source dir> <package> <version being packaged> <output>
set -euo pipefail
source=$1 package=$2 version=$3 output=$4

# A version is set on the project's VERSION line of the top-level CMakeLists.txt.
version_line='^ +VERSION [0-9.]+$'

header() { printf '%s (%s) unstable; urgency=medium\n\n' "$package" "$1"; }
# An item per subject, continued under its text, no line past 78 columns.
item() { fold -s -w 74 <<<"$1" | sed 's/ *$//; 1s/^/  * /; 2,$s/^/    /'; }

changelog=$(mktemp)
trap 'rm -f "$changelog"' EXIT

if commits=$(git -C "$source" log --no-merges --format='%H%x09%an <%ae>%x09%aD%x09%s' 2>/dev/null) &&
    [[ -n $commits ]]; then
    mapfile -t bumps < <(git -C "$source" log --no-merges --format=%H -G"$version_line" -- CMakeLists.txt)
    count=$(wc -l <<<"$commits")
    index=0 items='' trailer=''
    while IFS=$'\t' read -r hash author date subject; do
        index=$((index + 1))
        [[ -n $trailer ]] || trailer=" -- $author  $date"
        items+=$(item "$subject")$'\n'
        bump=-1
        for i in "${!bumps[@]}"; do
            [[ ${bumps[i]} == "$hash" ]] && bump=$i
        done
        # An entry closes at the commit that set its version, and after the oldest.
        if ((bump >= 0 || index == count)); then
            [[ ! -s $changelog ]] || echo >>"$changelog"
            { header "$version" && printf '%s\n%s\n' "$items" "$trailer"; } >>"$changelog"
            items='' trailer=''
            # The older commits belong to the version that the next older bump set.
            if ((bump >= 0 && bump + 1 < ${#bumps[@]})); then
                version=$(git -C "$source" show "${bumps[bump + 1]}:CMakeLists.txt" |
                    grep -E "$version_line" | grep -o -E '[0-9.]+$')
            fi
        fi
    done <<<"$commits"
else
    # Outside a git checkout there is no history to tell.
    { header "$version" && printf '  * Built from a source tree without its git history.\n\n'
        printf ' -- %s <>  %s\n' "$package" "$(LC_ALL=C date -u -R)"; } >"$changelog"
fi

# No name and no time stamp in the gzip header, so the same history packs the same.
gzip -9n -c "$changelog" >"$output"
