#!/usr/bin/env bash
# Fails when an include runs back up: core knows no ui, and within ui each room
# uses only the rooms before it: widgets, runtime, layout, help, then the
# windows in ui/ itself.
set -euo pipefail
root=${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}
cd "$root"

rank() {
    case $1 in
    core) echo 0 ;;
    ui/widgets) echo 1 ;;
    ui/runtime) echo 2 ;;
    ui/layout) echo 3 ;;
    ui/help) echo 4 ;;
    ui) echo 5 ;;
    *) echo 9 ;;
    esac
}

status=0
while IFS= read -r file; do
    from=$(dirname "$file")
    while IFS= read -r included; do
        to=$(dirname "$included")
        if (($(rank "$to") > $(rank "$from"))); then
            echo "$file includes $included, a room above its own" >&2
            status=1
        fi
    done < <(sed -n 's/^#include "\(\(core\|ui\)\/[^"]*\)".*/\1/p' "$file")
done < <(find core ui -name '*.h' -o -name '*.cpp' | sort)
exit $status
