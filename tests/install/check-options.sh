#!/usr/bin/env bash
# The options that print answer without a display and end with status 0; Qt's
# own options are still taken; anything else ends the program with status 1;
# and the manual page describes every option --help lists.
# Usage: check-options.sh <program> <version> <manual page source>
set -euo pipefail
program=$1 version=$2 manual=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# An empty runtime folder, so no Wayland compositor of this machine answers.
mkdir -m 700 "$work/runtime"

failed=0
# Each case: what it is, the platform (none: no display at all), the program's
# arguments, the status it must end with, and a line its output must hold:
# stdout for status 0, stderr otherwise.
while IFS='|' read -r what platform arguments want line; do
    read -ra args <<<"$arguments"
    env=(env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM
        XDG_RUNTIME_DIR="$work/runtime")
    [[ $platform == none ]] || env+=(QT_QPA_PLATFORM="$platform")
    status=0
    "${env[@]}" timeout 10 "$program" "${args[@]}" >"$work/out" 2>"$work/err" || status=$?
    [[ $want == 0 ]] && said=$work/out || said=$work/err
    if [[ $status == "$want" ]] && grep -q -x -F -- "$line" "$said"; then
        echo "ok: $what"
    else
        echo "FAIL: $what: status $status (want $want), stdout:"
        cat "$work/out"
        echo "stderr:"
        cat "$work/err"
        failed=1
    fi
done <<TABLE
help|none|--help|0|  -v, --version  Displays version information.
help, short|none|-h|0|  -h, --help     Displays help on commandline options.
version|none|--version|0|velumo $version
version, short|none|-v|0|velumo $version
after a Qt option with its value|none|-platform xcb --version|0|velumo $version
Qt's word options are not read as letters|none|-reverse --help|0|Mixes a color and writes its HTML and CSS code for web pages.
help with Qt's options needs a display|none|--help-all|1|cannot open the display
help with Qt's options|offscreen|--help-all|0|Options:
unknown option|offscreen|--verbose|1|velumo: Unknown option 'verbose'.
argument|offscreen|page.html|1|velumo: Unexpected argument 'page.html'.
unknown option, named without a display|none|--bogus|1|velumo: Unknown option 'bogus'.
unknown option after Qt's, without a display|none|-style Fusion -bogus|1|velumo: Unknown option 'bogus'.
argument, named without a display|none|page.html|1|velumo: Unexpected argument 'page.html'.
a Qt option's value is no argument|none|-qwindowtitle page.html|1|cannot open the display
X11's title on another platform|offscreen|-title Velumo|1|velumo: Unknown option 'title'.
TABLE

# Qt takes its own options before the program looks at the rest, so they start
# the window: the program is still running when time is up.
for arguments in "-reverse" "-style Fusion" "-qwindowtitle Velumo"; do
    read -ra args <<<"$arguments"
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime" \
        timeout 3 "$program" "${args[@]}" >/dev/null 2>"$work/err" || status=$?
    if [[ $status == 124 ]]; then
        echo "ok: Qt takes $arguments"
    else
        echo "FAIL: $arguments: status $status"
        cat "$work/err"
        failed=1
    fi
done

# Every long option --help lists has its own entry in the manual page.
env -u DISPLAY -u WAYLAND_DISPLAY "$program" --help >"$work/help"
options=$(grep -o -E -- '--[a-z-]+' "$work/help" | sort -u)
[[ -n $options ]] || { echo "FAIL: --help lists no option"; failed=1; }
for option in $options; do
    # In the page's source each hyphen is written \-.
    roff=${option//-/\\-}
    grep -q -F -- "$roff" "$manual" || { echo "FAIL: the manual page does not describe $option"; failed=1; }
done
exit $failed
