#!/usr/bin/env bash
# Gives the cases of css_color_cases to headless Chromium and compares what it
# computes with the parser. Usage: compare-with-chromium.sh PATH-TO-css_color_cases
set -euo pipefail
tool=$1
browser=${CHROMIUM:-chromium}
if ! command -v "$browser" >/dev/null; then
    echo "$browser not found; scripts/install-deps.sh installs it" >&2
    exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$tool" page "$work/page.html"
# Run as root, Chromium needs --no-sandbox; its own profile keeps it off the user's.
if ! timeout 120 "$browser" --headless --no-sandbox --disable-gpu --no-first-run \
    --user-data-dir="$work/profile" --dump-dom "file://$work/page.html" \
    >"$work/dom.html" 2>"$work/browser.log"; then
    cat "$work/browser.log" >&2
    exit 1
fi
"$tool" check "$work/dom.html"
