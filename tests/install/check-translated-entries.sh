#!/usr/bin/env bash
# The launcher and the metainfo speak German, French and Spanish: the launcher
# has every text a menu or a search shows in each language, and the metainfo
# its name, its summary and every paragraph and list item of its description.
# Usage: check-translated-entries.sh <desktop file> <metainfo file>
set -euo pipefail
desktop=$1
metainfo=$2
languages=(de fr es)

failed=0
fail() { echo "FAIL: $*"; failed=1; }

for key in Name GenericName Comment Keywords; do
    grep -q "^$key=" "$desktop" || fail "the launcher has no $key"
    for lang in "${languages[@]}"; do
        value=$(sed -n "s/^$key\[$lang\]=//p" "$desktop")
        [ -n "$value" ] || fail "the launcher has no $key[$lang]"
    done
done
# A translated comment that is the English one is no translation.
english_comment=$(sed -n 's/^Comment=//p' "$desktop")
for lang in "${languages[@]}"; do
    [ "$(sed -n "s/^Comment\[$lang\]=//p" "$desktop")" != "$english_comment" ] ||
        fail "Comment[$lang] is the English comment"
done

# The component's own description, not the releases'.
description=$(sed -n '/^  <description>/,/^  <\/description>/p' "$metainfo")
count() { grep -c -E "$1" <<<"$2" || true; }
for element in p li; do
    english=$(count "^ *<$element>" "$description")
    [ "$english" -gt 0 ] || fail "the description has no <$element>"
    for lang in "${languages[@]}"; do
        translated=$(count "^ *<$element xml:lang=\"$lang\">" "$description")
        [ "$translated" -eq "$english" ] ||
            fail "the description has $english <$element> but $translated in $lang"
    done
done
for element in name summary; do
    for lang in "${languages[@]}"; do
        grep -q "^  <$element xml:lang=\"$lang\">" "$metainfo" || fail "the metainfo has no $element in $lang"
    done
done
exit $failed
