#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and checks that everything a
# desktop needs is there, that the pieces name each other correctly, and that
# the program's help path leads to the installed help file.
# Usage: check-install.sh <build dir> <source dir> <application id> <version>
set -euo pipefail
build=$1 source=$2 id=$3 version=$4
dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT
prefix=/usr
DESTDIR=$dest cmake --install "$build" --prefix "$prefix" >/dev/null
root=$dest$prefix

failed=0
fail() { echo "FAIL: $*"; failed=1; }

expected=(
    bin/velumo
    share/applications/$id.desktop
    share/metainfo/$id.metainfo.xml
    share/icons/hicolor/scalable/apps/$id.svg
    share/doc/velumo/copyright
)
for size in 16 22 24 32 48 64 128 256; do
    expected+=(share/icons/hicolor/${size}x$size/apps/$id.png)
done
for file in "${expected[@]}"; do
    [[ -f $root/$file ]] || fail "$file is not installed"
done
[[ -x $root/bin/velumo ]] || fail "bin/velumo is not executable"
grep -a -q -F "$version" "$root/bin/velumo" || fail "bin/velumo does not carry the version $version"
# No library search path, installed or in the build tree: an empty entry there
# would make the loader look for Qt and the C library in the current directory.
for program in "$root/bin/velumo" "$build/app/velumo"; do
    search=$(readelf -d "$program" | grep -E 'RPATH|RUNPATH' || true)
    [[ -z $search ]] || fail "$program has a library search path: $search"
done

# Every file of the help folder, byte for byte; contents.html above all.
[[ -f $source/res/help/contents.html ]] || fail "the source tree has no res/help/contents.html"
while IFS= read -r -d '' file; do
    rel=${file#"$source/res/help/"}
    [[ $rel == CMakeLists.txt || $rel == */CMakeLists.txt ]] && continue
    cmp -s "$file" "$root/share/velumo/help/$rel" || fail "help file $rel is missing or differs"
done < <(find "$source/res/help" -type f -print0)

# Each icon size really is that size, so a renamed or swapped file shows.
for size in 16 22 24 32 48 64 128 256; do
    png=$root/share/icons/hicolor/${size}x$size/apps/$id.png
    [[ -f $png ]] || continue
    got=$(file -b "$png")
    [[ $got == *"PNG image data, $size x $size,"* ]] || fail "$png is not a $size x $size PNG: $got"
done

desktop=$root/share/applications/$id.desktop
metainfo=$root/share/metainfo/$id.metainfo.xml
if [[ -f $desktop ]]; then
    desktop-file-validate "$desktop" || fail "the installed launcher does not validate"
    key() { sed -n "s/^$1=//p" "$desktop"; }
    [[ $(key Icon) == "$id" ]] || fail "launcher Icon=$(key Icon), not the installed icon $id"
    exec_cmd=$(key Exec)
    [[ -x $root/bin/${exec_cmd%% *} ]] || fail "launcher Exec=$exec_cmd is not an installed program"
fi
if [[ -f $metainfo ]]; then
    appstreamcli validate --no-net "$metainfo" >/dev/null || fail "the installed metainfo does not validate"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
        fail "metainfo does not launch $id.desktop"
    grep -q "<id>$id</id>" "$metainfo" || fail "metainfo id is not $id"
    grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo has no release $version"
fi

# Where the program's own path computation looks, from the installed bin/ and
# from the build tree's app/, must be a help file that is really there.
probe=$build/tests/install/help_path_probe
want=$root/share/velumo/help/contents.html
shown=$("$probe" "$root/bin")
[[ $shown == "$want" && -f $shown ]] || fail "from the installed bin/ the program looks for its help at '$shown', not at $want"
want=$build/res/help/contents.html
shown=$("$probe" "$build/app")
[[ $shown == "$want" && -f $shown ]] || fail "from the build tree the program looks for its help at '$shown', not at $want"
cmp -s "$source/res/help/contents.html" "$want" || fail "the build tree's help file is not a copy of res/help/contents.html"

exit $failed
