#!/usr/bin/env bash
# Times Paste Color and Ctrl+V against a clipboard owner that never answers,
# on an X server of its own. Usage: bench/clipboard_freeze.sh BUILD_DIR
set -euo pipefail
build=${1:-build}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../tests/x11/xvfb.sh"
start_xvfb 96
"$build/tests/x11/silent_clipboard_owner" >/dev/null &
owner=$!
trap 'kill "$owner" 2>/dev/null; kill "$XVFB_PID" 2>/dev/null' EXIT
sleep 0.5
"$build/bench/clipboard_freeze"
