#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and checks that everything a
# desktop needs is there and nothing else, and that the pieces name each other
# correctly.
# Usage: check-install.sh <build dir> <application id> <version>
set -euo pipefail
build=$1 id=$2 version=$3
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
    share/doc/velumo/changelog.gz
    share/man/man1/velumo.1.gz
    share/lintian/overrides/velumo
)
for size in 16 22 24 32 48 64 128 256; do
    expected+=(share/icons/hicolor/${size}x$size/apps/$id.png)
done
for file in "${expected[@]}"; do
    [[ -f $root/$file ]] || fail "$file is not installed"
done
# And nothing else: the help, for one, is built into the program.
while IFS= read -r file; do
    [[ " ${expected[*]} " == *" $file "* ]] || fail "$file is installed, but nothing needs it"
done < <(cd "$root" && find . -type f -printf '%P\n')
[[ -x $root/bin/velumo ]] || fail "bin/velumo is not executable"
grep -a -q -F "$version" "$root/bin/velumo" || fail "bin/velumo does not carry the version $version"
# No library search path, installed or in the build tree: an empty entry there
# would make the loader look for Qt and the C library in the current directory.
for program in "$root/bin/velumo" "$build/app/velumo"; do
    search=$(readelf -d "$program" | grep -E 'RPATH|RUNPATH' || true)
    [[ -z $search ]] || fail "$program has a library search path: $search"
done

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
    appstreamcli validate --pedantic "$metainfo" >/dev/null || fail "the installed metainfo does not validate"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
        fail "metainfo does not launch $id.desktop"
    grep -q "<id>$id</id>" "$metainfo" || fail "metainfo id is not $id"
    grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo has no release $version"
fi

exit $failed
