#!/usr/bin/env bash
# Start-up of the real program against a bare Qt window of our own, on one
# private Xvfb display, alternating the two programs run by run.
#
#   bench/startup.sh [runs]        (default 40 runs of each after a warm-up;
#                                   a launch varies by about 15% here, so fewer
#                                   runs leave the figures loose)
#   STRACE=1 bench/startup.sh      (no timing: the files the program looks up
#                                   at start that the bare window does not)
#   STRACE=stacks bench/startup.sh (the same, with the call stack of the first
#                                   look-up of each of those files)
#   CALLGRIND=1 bench/startup.sh   (no timing: instructions to the map and in
#                                   all, which no load disturbs)
#
# Environment: BUILD_DIR (default build-bench), VELUMO (the program to time,
# default the one built there), SETTLE_MS (how long a window
# stays up after its map before it is closed; default 300).
#
# For every run: the time from exec to the first top-level window mapped (seen
# by bench/mapwatch as a MapNotify on the root window), and in a second launch
# the peak resident memory reported by /usr/bin/time -v. Prints, for both, the
# lower quartile and the median of each program, their ratios, and the median
# of the paired ratios (run i of the program over run i of the bare window).
# The lower quartile is what a launch costs when the machine does not get in
# the way, so the target is set on its ratio.
#
# The instruction counts come from one launch of each under callgrind: from
# exec until the event loop starts, which on xcb is when the window is mapped
# (QXcbWindow::show() waits for the server), and from exec until the program
# ends (the first frames, the settle, the close). Work moved past the map shows
# in the second figure.
#
# The file lists come from one launch of each under strace (every call that
# takes a path: open, stat, access, readlink, exec, ...), from exec until the
# first window is mapped, has settled and is closed; a path first looked up
# after the map is marked, as it costs memory but no time to the map. The
# private runtime folder, process ids, each program's own folder and the build
# folder are written as placeholders, so the two lists compare.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD_DIR:-$root/build-bench}
runs=${1:-40}
settle=${SETTLE_MS:-300}
trace=${STRACE:-}
[[ -z $trace || $trace == 1 || $trace == stacks ]] || {
    echo "STRACE is 1 or stacks" >&2
    exit 2
}

# What only this script needs; the rest comes from the project's package lists.
need=()
[[ -x /usr/bin/time ]] || need+=(time)
command -v Xvfb >/dev/null || need+=(xvfb)
[[ -e /usr/include/X11/Xlib.h ]] || need+=(libx11-dev)
[[ -z $trace ]] || command -v strace >/dev/null || need+=(strace)
[[ -z ${CALLGRIND:-} ]] || command -v valgrind >/dev/null || need+=(valgrind)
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
display=$(head -n1 "$work/display")
export DISPLAY=:$display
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

# The lower quartile, interpolated between the two nearest ranks (as R's and
# numpy's default quantile): the median of the lower half, give or take.
lower_quartile() {
    sort -n | awk '{v[NR] = $1} END {
        h = (NR - 1) * 0.25 + 1; lo = int(h)
        print (lo < NR) ? v[lo] + (h - lo) * (v[lo + 1] - v[lo]) : v[lo]
    }'
}

# Prints path, call, result and time of every call of one launch that names an
# absolute path, with the launch's own names replaced by placeholders; given
# "stacks", each call's frames follow it on lines that start with a tab.
file_calls() {
    local prog=$1 dir=$2 stacks=()
    [[ ${3:-} == stacks ]] && stacks=(-k)
    rm -rf "$dir" && mkdir "$dir"
    # One file per thread, so no call is split by another thread's; a stack
    # makes every call slow, hence the long wait for the map.
    "$watch" --settle "$settle" --timeout 300000 -- \
        strace -ff -qq -ttt "${stacks[@]}" -e trace=%file -o "$dir/task" "$prog" >"$dir/map"
    cat "$dir"/task.* | awk -v runtime="$XDG_RUNTIME_DIR" -v prog="$prog" \
        -v progdir="$(dirname "$prog")" -v build="$build" '
        function placeholders(p) {
            if (p == prog)
                return "<program>"
            if (p == progdir || index(p, progdir "/") == 1)
                return "<program folder>" substr(p, length(progdir) + 1)
            if (index(p, build "/") == 1)
                return "<build folder>" substr(p, length(build) + 1)
            if (index(p, runtime) == 1)
                return "$XDG_RUNTIME_DIR" substr(p, length(runtime) + 1)
            sub(/^\/proc\/[0-9]+\//, "/proc/PID/", p)
            return p
        }
        /^ > / {
            if (keep) {
                frame = substr($0, 4)
                sub(/ \[0x[0-9a-f]+\]$/, "", frame)
                sub(/^.*\//, "", frame)
                # The C library and the loader only say how a call was made.
                if (frame !~ /^(libc\.so|ld-linux)/)
                    print "\t" frame
            }
            next
        }
        {
            keep = 0
            if (!match($0, /^[0-9.]+ [a-z0-9_]+\(/))
                next
            call = substr($0, RSTART, RLENGTH - 1)
            time = call; sub(/ .*/, "", time); sub(/^[0-9.]+ /, "", call)
            if (!match($0, /"\/([^"\\]|\\.)*"/))
                next
            path = placeholders(substr($0, RSTART + 1, RLENGTH - 2))
            result = $0; sub(/.* = /, "", result)
            if (result ~ /^-1 /) {
                split(result, word, " ")
                result = word[2]
            } else
                result = "ok"
            print path "\t" call "\t" result "\t" time
            keep = 1
        }' | if [[ ${#stacks[@]} -gt 0 ]]; then c++filt; else cat; fi
}

# Prints the instructions of one launch from exec to the start of the event
# loop, and from exec to its end.
instructions() {
    local dir first
    dir=$work/callgrind/$(basename "$1")
    rm -rf "$dir" && mkdir -p "$dir"
    # The first dump ends where the event loop starts, the last one at the end;
    # the counters start again at every dump.
    "$watch" --settle "$settle" --timeout 300000 -- valgrind -q --tool=callgrind \
        --dump-before='QCoreApplication::exec()' \
        --callgrind-out-file="$dir/out.%p" "$1" >/dev/null
    # Only the program's own process has dumps; a forked helper has none.
    first=$(ls "$dir"/out.*.1)
    awk '/^totals:/ {n++; sum += $2; if (n == 1) loop = sum} END {print loop, sum}' \
        "$first" "${first%.1}"
}

if [[ -n ${CALLGRIND:-} ]]; then
    echo "Counting the instructions of one launch of each (no timing)"
    map_ms "$bare" >/dev/null
    map_ms "$real" >/dev/null
    {
        instructions "$bare"
        instructions "$real"
    } | paste -s -d' ' | awk '{
        printf "%-34s %10s %10s %8s\n", "instructions (millions)", "bare", "velumo", "ratio"
        printf "%-34s %10.2f %10.2f %8.3f\n", "  to the map (event loop start)", $1 / 1e6, $3 / 1e6, $3 / $1
        printf "%-34s %10.2f %10.2f %8.3f\n", "  in all, to the end", $2 / 1e6, $4 / 1e6, $4 / $2
    }'
    exit 0
fi

if [[ -n $trace ]]; then
    echo "Tracing one launch of each (no timing)"
    # The warm-up fills the font cache, so neither launch writes it.
    map_ms "$bare" >/dev/null
    map_ms "$real" >/dev/null
    file_calls "$bare" "$work/bare.trace" | cut -f1 | sort -u >"$work/bare.paths"
    file_calls "$real" "$work/real.trace" "$trace" >"$work/real.calls"
    mapped_at=$(sed -n 's/.* mapped_at=\([0-9.]*\).*/\1/p' "$work/real.trace/map")
    # In the order of the first look-up, each path once with every call and
    # result made on it, and with stacks the frames of its first look-up.
    awk -F'\t' '
        FNR == NR { bare[$1] = 1; next }
        /^\t/ { if (first) frames[path] = frames[path] SUBSEP $2; next }
        {
            path = $1; first = 0
            if (path in bare)
                next
            if (!(path in seen)) {
                seen[path] = $4; first = 1
            }
            if (index(" " calls[path] ",", " " $2 " " $3 ",") == 0)
                calls[path] = calls[path] (calls[path] == "" ? "" : ", ") $2 " " $3
            if (($2 == "openat" || $2 == "open") && $3 == "ok")
                opened[path] = 1
        }
        END {
            for (p in seen)
                print seen[p] "\t" p "\t" calls[p] "\t" (p in opened) "\t" frames[p]
        }' "$work/bare.paths" "$work/real.calls" | sort -n >"$work/extra"
    total=$(wc -l <"$work/extra")
    opened=$(awk -F'\t' '$4 == 1' "$work/extra" | wc -l)
    early=$(awk -F'\t' -v mapped="$mapped_at" '$1 < mapped' "$work/extra" | wc -l)
    echo
    echo "Paths the program looks up at start and the bare window does not: $total," \
        "$opened of them opened, $early before its window was mapped"
    echo "(o: opened; *: first looked up after the map; in the order of the first look-up;"
    echo " every call on the path and its result)"
    awk -F'\t' -v mapped="$mapped_at" '{
        printf "%s%s %s\n       %s\n", ($4 ? "o" : " "), ($1 < mapped ? " " : "*"), $2, $3
        if ($5 != "") {
            gsub(SUBSEP, "\n         ", $5)
            print "     first looked up from (nearest exported symbols):" $5
        }
    }' "$work/extra"
    exit 0
fi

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

# One row: lower quartiles, medians and the median of the paired ratios of a
# measure, kept in <which>.<unit>, shown divided by scale.
figures() {
    local unit=$1 scale=$2
    echo "$(lower_quartile <"$work/bare.$unit") $(lower_quartile <"$work/real.$unit")" \
        "$(median <"$work/bare.$unit") $(median <"$work/real.$unit")" \
        "$(paste "$work/real.$unit" "$work/bare.$unit" | awk '{print $1 / $2}' | median)" "$scale"
}

echo
echo "$runs runs each, $(nproc) CPUs, $(sed -n 's/^model name\s*: //p' /proc/cpuinfo | head -n1)"
{
    figures ms 1
    figures kib 1024
} | awk 'BEGIN {
        printf "%-34s %10s %10s %8s  %s\n", "", "bare", "velumo", "ratio", "target"
        name[1] = "start-up to map (ms)"; name[2] = "peak RSS (MiB)"
    }
    {
        lq = $2 / $1
        print name[NR]
        printf "%-34s %10.1f %10.1f %8.3f  %s\n", "  lower quartile", $1 / $6, $2 / $6, lq,
            (lq <= 1.05 ? "met (<= 1.05)" : "MISSED (<= 1.05)")
        printf "%-34s %10.1f %10.1f %8.3f\n", "  median", $3 / $6, $4 / $6, $4 / $3
        printf "%-34s %10s %10s %8.3f\n", "  median of the paired ratios", "", "", $5
    }'
