#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

scripts/install-deps.sh run
cmake -S . -B build -G Ninja -DBUILD_TESTING=OFF
cmake --build build
exec build/app/velumo
