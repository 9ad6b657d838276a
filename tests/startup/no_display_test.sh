#!/usr/bin/env bash
# Started where its platform has no display server, the program ends with
# status 1 and exactly one line on stderr; offscreen needs none and starts.
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# An empty runtime folder, so no Wayland compositor of this machine answers.
mkdir -m 700 "$work/runtime"

failed=0
# Each case: what it is, the environment it adds to one without a display,
# and the program's arguments.
while IFS='|' read -r what settings arguments; do
    read -ra vars <<<"$settings"
    read -ra args <<<"$arguments"
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM \
        XDG_RUNTIME_DIR="$work/runtime" "${vars[@]}" timeout 10 "$program" "${args[@]}" \
        >"$work/out" 2>"$work/err" || status=$?
    if [[ $status == 1 && $(cat "$work/err") == "cannot open the display" && ! -s $work/out ]]; then
        echo "ok: $what"
    else
        echo "FAIL: $what: status $status, stderr:"
        cat "$work/err"
        failed=1
    fi
done <<'TABLE'
xcb without DISPLAY|QT_QPA_PLATFORM=xcb
no platform named|LC_ALL=C.UTF-8
wayland with no socket of that name|QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=velumo-nowhere
wayland-0 absent|QT_QPA_PLATFORM=wayland
either, both absent|QT_QPA_PLATFORM=wayland;xcb
xcb by argument|QT_QPA_PLATFORM=offscreen|-platform xcb
Qt's own options, which the program leaves to Qt|QT_QPA_PLATFORM=wayland|-reverse -style=Fusion -stylesheet none.qss -widgetcount -plugin evdevmouse -session s_1 -qwindowtitle Velumo -qwindowgeometry 10x10 -qwindowicon x -platformtheme none -testability -qmljsdebugger=port:1 -name velumo -geometry 10x10 -title Velumo -icon x -visual 33 -nograb -dograb -sync -platformpluginpath none
TABLE

# Offscreen needs no display: the program is still running when time is up.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime" \
    timeout 3 "$program" >/dev/null 2>"$work/err" || status=$?
if [[ $status == 124 ]] && ! grep -q 'cannot open the display' "$work/err"; then
    echo "ok: offscreen starts"
else
    echo "FAIL: offscreen: status $status"
    cat "$work/err"
    failed=1
fi
exit $failed
