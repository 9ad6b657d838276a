#!/usr/bin/env bash
# Start-up of the real program against a bare Qt window of our own, on one
# private Xvfb display, alternating the two programs run by run.
#
#   bench/startup.sh [runs]        (default 40 runs of each after a warm-up;
#                                   a launch varies by about 15% here, so fewer
#                                   runs leave the medians loose)
#
# Environment: BUILD_DIR (default build-bench), VELUMO (the program to time,
# default the one built there), SETTLE_MS (how long a window
# stays up after its map before it is closed; default 300).
#
# For every run: the time from exec to the first top-level window mapped (seen
# by bench/mapwatch as a MapNotify on the root window), and in a second launch
# the peak resident memory reported by /usr/bin/time -v. Prints the medians
# and the ratios of the real program over the bare window.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD_DIR:-$root/build-bench}
runs=${1:-40}
settle=${SETTLE_MS:-300}

# What only this script needs; the rest comes from the project's package lists.
need=()
[[ -x /usr/bin/time ]] || need+=(time)
command -v Xvfb >/dev/null || need+=(xvfb)
[[ -e /usr/include/X11/Xlib.h ]] || need+=(libx11-dev)
if [[ ${#need[@]} -gt 0 ]]; then
    sudo=()
    [[ $(id -u) -eq 0 ]] || sudo=(sudo)
    echo "Installing for the benchmark: ${need[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${need[@]}"
fi
"$root/scripts/install-deps.sh" run test

cmake -S "$root" -B "$build" -G Ninja -DBUILD_TESTING=ON >/dev/null
if [[ -n ${VELUMO:-} ]]; then
    cmake --build "$build" --target bare_window mapwatch
    real=$VELUMO
else
    cmake --build "$build" --target velumo bare_window mapwatch
    real=$build/app/velumo
fi
bare=$build/bench/bare_window
watch=$build/bench/mapwatch

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    sleep 0.1
done
[[ -s $work/display ]] || { echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=:$(head -n1 "$work/display")
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY SESSION_MANAGER

# Prints the milliseconds to the map.
map_ms() {
    "$watch" --settle "$settle" -- "$1" | sed -n 's/^map_ms=\([0-9.]*\) .*/\1/p'
}

# Prints the peak resident memory in KiB as /usr/bin/time -v reports it.
peak_kib() {
    "$watch" --settle "$settle" -- /usr/bin/time -v -o "$work/time.txt" "$1" >/dev/null
    sed -n 's/^\s*Maximum resident set size (kbytes): //p' "$work/time.txt"
}

median() {
    sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}

echo "Warm-up (font cache, disk cache, X server)"
for _ in 1 2; do
    for prog in "$bare" "$real"; do
        [[ -n $(map_ms "$prog") ]] || { echo "$prog did not show a window" >&2; exit 1; }
    done
done

: >"$work/bare.ms"
: >"$work/real.ms"
: >"$work/bare.kib"
: >"$work/real.kib"
for run in $(seq "$runs"); do
    if ((run % 2)); then order=(bare real); else order=(real bare); fi
    for which in "${order[@]}"; do
        prog=$bare
        [[ $which == real ]] && prog=$real
        ms=$(map_ms "$prog") || ms=
        kib=$(peak_kib "$prog") || kib=
        [[ -n $ms && -n $kib ]] || { echo "run $run of $which failed" >&2; exit 1; }
        echo "$ms" >>"$work/$which.ms"
        echo "$kib" >>"$work/$which.kib"
        printf 'run %2d  %-6s %8.1f ms  %7.1f MiB\n' "$run" "$which" "$ms" "$(awk "BEGIN {print $kib / 1024}")"
    done
done

bare_ms=$(median <"$work/bare.ms")
real_ms=$(median <"$work/real.ms")
bare_kib=$(median <"$work/bare.kib")
real_kib=$(median <"$work/real.kib")
echo
echo "Medians of $runs runs each, $(nproc) CPUs, $(sed -n 's/^model name\s*: //p' /proc/cpuinfo | head -n1)"
awk -v bm="$bare_ms" -v rm="$real_ms" -v bk="$bare_kib" -v rk="$real_kib" 'BEGIN {
    printf "%-22s %10s %10s %8s  %s\n", "", "bare", "velumo", "ratio", "target"
    printf "%-22s %10.1f %10.1f %8.3f  %s\n", "start-up to map (ms)", bm, rm, rm / bm, (rm / bm <= 1.10 ? "met (<= 1.10)" : "MISSED (<= 1.10)")
    printf "%-22s %10.1f %10.1f %8.3f  %s\n", "peak RSS (MiB)", bk / 1024, rk / 1024, rk / bk, (rk / bk <= 1.10 ? "met (<= 1.10)" : "MISSED (<= 1.10)")
}'
