#!/usr/bin/env bash
# Every key the README names, a combination such as Ctrl+Shift+E, a function
# key or a named key such as Esc, is named in the manual page too.
# Usage: check-manual-keys.sh <manual page source> <README>
set -euo pipefail
manual=$1 readme=$2

failed=0
keys=$( (grep -o -E '\b((Ctrl|Alt|Shift)\+)+[A-Z][A-Za-z0-9]*\b|\bF[0-9]+\b' "$readme"
    grep -o -w -E 'Enter|Esc|Space|Tab|arrow keys' "$readme") | sort -u)
[[ -n $keys ]] || { echo "FAIL: the README names no key"; exit 1; }
for key in $keys; do
    [[ $key == arrow ]] && key='arrow keys'
    [[ $key == keys ]] && continue
    grep -q -w -F -- "$key" "$manual" || { echo "FAIL: the manual page does not name $key"; failed=1; }
done
exit $failed
