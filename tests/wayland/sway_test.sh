#!/usr/bin/env bash
# Runs the decorations test natively on a headless sway of its own, at 120 and
# 96 dpi. Sway draws decorations itself: the protocol log shows each window's
# decoration configured server-side (mode 2), the test finds no decoration of
# Qt's, and sway's tree shows the fixed-size windows floating at their size
# rather than tiled.
set -euo pipefail
test_program=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d)
SWAY_PID=
cleanup() {
    [[ -n $SWAY_PID ]] && kill "$SWAY_PID" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
source "$here/sway.sh"
# In the sanitizer build: libwayland-client and Qt's Wayland plugins, unloaded
# by then, keep allocations past the end that LeakSanitizer would report.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0

failed=0
fail() { echo "FAIL at $dpi dpi: $*"; failed=1; }

# Each toplevel of the protocol log, in order: the mode its decoration was
# configured with last (none if it had none) and its title.
decoration_modes() {
    awk '
        match($0, /get_toplevel\(new id xdg_toplevel@[0-9]+/) {
            id = substr($0, RSTART, RLENGTH); sub(/.*@/, "", id)
            window[id] = ++n; mode[n] = "none"
        }
        match($0, /xdg_toplevel@[0-9]+\.set_title\(".*"\)/) {
            s = substr($0, RSTART, RLENGTH); id = s; sub(/\..*/, "", id); sub(/.*@/, "", id)
            sub(/^[^"]*"/, "", s); sub(/"\)$/, "", s); title[window[id]] = s
        }
        match($0, /get_toplevel_decoration\(new id zxdg_toplevel_decoration_v1@[0-9]+, xdg_toplevel@[0-9]+\)/) {
            split(substr($0, RSTART, RLENGTH), parts, "@")
            decorates[parts[2] + 0] = window[parts[3] + 0]
        }
        match($0, /^\[[ 0-9.]+\] zxdg_toplevel_decoration_v1@[0-9]+\.configure\([0-9]+\)/) {
            s = substr($0, RSTART, RLENGTH); sub(/^\[[ 0-9.]+\] /, "", s)
            id = s; sub(/\..*/, "", id); sub(/.*@/, "", id)
            m = s; sub(/.*\(/, "", m); sub(/\)/, "", m); mode[decorates[id]] = m
        }
        END { for (i = 1; i <= n; ++i) print mode[i], title[i] }
    ' "$1"
}

# Each fixed toplevel of the protocol log that asked for more than one size,
# with the sizes in order: one whose size changes once it is up jumps on screen.
resized_windows() {
    awk '
        match($0, /get_toplevel\(new id xdg_toplevel@[0-9]+/) {
            id = substr($0, RSTART, RLENGTH); sub(/.*@/, "", id)
            window[id] = ++n; sizes[n] = ""; last[n] = ""
        }
        match($0, /xdg_toplevel@[0-9]+\.set_title\(".*"\)/) {
            s = substr($0, RSTART, RLENGTH); id = s; sub(/\..*/, "", id); sub(/.*@/, "", id)
            sub(/^[^"]*"/, "", s); sub(/"\)$/, "", s); title[window[id]] = s
        }
        match($0, /xdg_toplevel@[0-9]+\.set_max_size\([0-9]+, [0-9]+\)/) {
            s = substr($0, RSTART, RLENGTH); id = s; sub(/\..*/, "", id); sub(/.*@/, "", id)
            sub(/.*\(/, "", s); sub(/\)/, "", s); sub(/, /, "x", s); w = window[id]
            if (s != "0x0" && s != last[w]) { sizes[w] = sizes[w] " " s; ++count[w]; last[w] = s }
        }
        END { for (i = 1; i <= n; ++i) if (count[i] > 1) print title[i] ":" sizes[i] }
    ' "$1"
}

for dpi in 120 96; do
    start_sway
    pictures=${VELUMO_DECORATION_PICTURES:-$work/pictures}/sway-$dpi
    rm -rf "$pictures" && mkdir -p "$pictures"
    # No session bus and no platform theme from outside: nothing but Qt and
    # the compositor has a say in the decorations.
    env -u DISPLAY -u DBUS_SESSION_BUS_ADDRESS -u QT_QPA_PLATFORMTHEME -u QT_STYLE_OVERRIDE \
        -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_WAYLAND_DISABLE_WINDOWDECORATION \
        -u QT_WAYLAND_DECORATION -u QT_WAYLAND_SHELL_INTEGRATION \
        QT_QPA_PLATFORM=wayland QT_FONT_DPI="$dpi" LC_ALL=C.UTF-8 VELUMO_DECORATION=compositor \
        VELUMO_COMPOSITOR=sway VELUMO_PICTURES="$pictures" WAYLAND_DEBUG=1 \
        VELUMO_WINDOW_SHOWN="$here/window_shown.sh" "$test_program" 2>"$work/protocol.log" || {
        fail "the test program failed; what it said besides the protocol:"
        grep -v '^\[' "$work/protocol.log" | tail -n 40
    }

    decoration_modes "$work/protocol.log" >"$work/modes.txt"
    sed "s/^/$dpi dpi: decoration mode /" "$work/modes.txt"
    for title in "Velumo 1.0" "About Velumo" "Velumo Help: Contents"; do
        grep -qxF "2 $title" "$work/modes.txt" || fail "no window '$title' decorated server-side"
    done
    # The plain window the test measures first, the main window, the About
    # box, the error box, the help viewer.
    (($(wc -l <"$work/modes.txt") == 5)) || fail "$(wc -l <"$work/modes.txt") windows, want 5"
    grep -v '^2 ' "$work/modes.txt" && fail "a window not decorated server-side"

    resized=$(resized_windows "$work/protocol.log")
    [[ -z $resized ]] || fail "a fixed window changed its size: $resized"

    # Each fixed window floats, the size of its frame.
    while read -r name width height; do
        [[ $name == help-viewer ]] && continue
        view=$(jq -r '.. | objects | select(has("pid") and .pid != null and .visible) |
            "\(.type) \(.geometry.width)x\(.geometry.height) \(.name)"' "$pictures/$name.json")
        echo "$dpi dpi: $name: $view"
        [[ $(wc -l <<<"$view") == 1 ]] || fail "$name: not the only window up"
        read -r type size _ <<<"$view"
        [[ $type == floating_con ]] || fail "$name is a $type, not floating"
        [[ $size == "${width}x$height" ]] || fail "$name is $size, its frame ${width}x$height"
    done <"$pictures/frames.txt"

    kill "$SWAY_PID"
    wait 2>/dev/null || true
    SWAY_PID=
    rm -rf "$work/sway" "$work/runtime"
done
exit $failed
