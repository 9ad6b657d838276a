#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

scripts/install-deps.sh
cmake -S . -B build -G Ninja -DBUILD_TESTING=OFF
cmake --build build
if [[ ! -x build/app/velumo ]]; then
    echo "Built the colour library; the program window is not part of this build yet." >&2
    exit 1
fi
exec build/app/velumo
