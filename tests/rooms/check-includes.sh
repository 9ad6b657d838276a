#!/usr/bin/env bash
# Fails when an include runs back up: core knows no ui, and within ui each room
# uses only the rooms before it: widgets, runtime, layout, help, intake, window,
# then the windows in ui/ itself. Inside one room the includes run one way too:
# taking a header and its source as one file, no file reaches itself again.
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
    ui/intake) echo 5 ;;
    ui/window) echo 6 ;;
    ui) echo 7 ;;
    *) echo 9 ;;
    esac
}

status=0
edges=$(mktemp)
trap 'rm -f "$edges"' EXIT
while IFS= read -r file; do
    from=$(dirname "$file")
    while IFS= read -r included; do
        to=$(dirname "$included")
        if (($(rank "$to") > $(rank "$from"))); then
            echo "$file includes $included, a room above its own" >&2
            status=1
        elif [[ $to == "$from" ]]; then
            # One node per class: Foo.h and Foo.cpp are both "Foo".
            self=${file%.*}
            other=${included%.*}
            [[ $self != "$other" ]] && echo "$self $other" >>"$edges"
        fi
    done < <(sed -n 's/^#include "\(\(core\|ui\)\/[^"]*\)".*/\1/p' "$file")
done < <(find core ui -name '*.h' -o -name '*.cpp' | sort)

# tsort names the files of every loop it finds.
if ! loops=$(tsort "$edges" 2>&1 >/dev/null); then
    echo "Includes inside one room run in a loop:" >&2
    echo "$loops" >&2
    status=1
fi
exit $status
