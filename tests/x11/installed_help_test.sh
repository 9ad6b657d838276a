#!/usr/bin/env bash
# Installs the build into a temporary folder, starts the installed program on
# its own X server and presses F1: its help viewer opens at the installed
# help file's contents page.
set -euo pipefail
build=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/xvfb.sh"
start_xvfb 120
dest=$(mktemp -d)
trap 'kill "$XVFB_PID" 2>/dev/null; rm -rf "$dest"' EXIT
DESTDIR=$dest cmake --install "$build" --prefix /usr >/dev/null
program=$dest/usr/bin/velumo

start_program "$program"
xdotool windowfocus --sync "$window"
xdotool key F1
help=$(timeout 20 bash -c "$(declare -f wait_for_window); wait_for_window 'Velumo Help: Contents'")
[[ -n $help ]] || { echo "F1 did not open the help at its contents page"; kill "$pid"; exit 1; }
echo "help viewer window $help is at the contents page"

xdotool windowfocus --sync "$window"
quit_with_alt_x "$pid"
