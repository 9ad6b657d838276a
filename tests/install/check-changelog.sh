#!/usr/bin/env bash
# The changelog made from a NEWS of two versions is Debian's format, newest
# first, each item whole and within 78 columns; a NEWS that does not tell the
# packaged version last, or holds a line that is no item, makes none.
# Usage: check-changelog.sh <changelog.sh>
set -euo pipefail
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failed=0
fail() { echo "FAIL: $*"; failed=1; }

cat >"$work/NEWS" <<'NEWS'
Velumo: what changed for users.

Version 1.1, 2027-02-03
-----------------------

* Paste Color takes a color the clipboard names in any form a style sheet
  accepts, and says why it took none when it takes none; this item is long
  enough to be folded into three lines of the changelog at the very least.
* Esc closes the loupe.

Version 1.0, 2026-12-22
-----------------------

* The first release.
NEWS
bash "$script" "$work/NEWS" velumo 1.1 "Velumo developers" "$work/changelog.gz" ||
    fail "no changelog from a good NEWS"
zcat "$work/changelog.gz" >"$work/changelog"
# Every entry's fields, one entry after the other.
field() { dpkg-parsechangelog -l "$work/changelog" --all --format rfc822 | sed -n "s/^$1: //p"; }
versions=$(field Version | tr '\n' ' ')
[[ $versions == "1.1 1.0 " ]] || fail "versions, newest first: $versions"
dates=$(field Date | tr '\n' '|')
[[ $dates == "Wed, 03 Feb 2027 12:00:00 +0000|Tue, 22 Dec 2026 12:00:00 +0000|" ]] || fail "dates: $dates"
newest=$(dpkg-parsechangelog -l "$work/changelog" -S Changes)
# The item's words, in order, whatever the folding.
words=$(grep -A2 -F '* Paste Color takes' <<<"$newest" | sed 's/^ *\.\? *//; s/^\* //' | tr '\n' ' ')
[[ $words == "Paste Color takes a color the clipboard names in any form a style sheet accepts, and says why it took none when it takes none; this item is long enough to be folded into three lines of the changelog at the very least. " ]] ||
    fail "the long item reads: $words"
grep -q -x -F '  * Esc closes the loupe.' "$work/changelog" || fail "the short item is not whole"
! grep -q -F 'first release' <<<"$newest" || fail "an older version's item in the newest entry"
! awk 'length > 78' "$work/changelog" | grep . || fail "lines past 78 columns"

# Refused, with a message, and no changelog written.
refused() {
    local what=$1 version=$2 message=$3
    rm -f "$work/refused.gz"
    if bash "$script" "$work/NEWS" velumo "$version" "Velumo developers" "$work/refused.gz" 2>"$work/err"; then
        fail "$what: a changelog was made"
    elif ! grep -q -F "$message" "$work/err"; then
        fail "$what: $(cat "$work/err")"
    fi
    [[ ! -e $work/refused.gz ]] || fail "$what: a changelog was left"
}
refused "a version NEWS does not tell last" 1.2 "tells version '1.1' last, not 1.2"
sed -i 's/^\* Esc closes/Esc closes/' "$work/NEWS"
refused "a line that is no item" 1.1 "neither an item nor its continuation: Esc closes the loupe."
exit $failed
