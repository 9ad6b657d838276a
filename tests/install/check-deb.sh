#!/usr/bin/env bash
# Builds the Debian package and checks its control fields and that it carries
# exactly what a plain install puts under /usr.
# Usage: check-deb.sh <build dir> <version>
set -euo pipefail
build=$1 version=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1 || {
    cat "$out/cpack.log"
    exit 1
}
debs=("$out"/velumo_*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || { echo "FAIL: no single velumo_*.deb in $out"; exit 1; }
deb=${debs[0]}

failed=0
fail() { echo "FAIL: $*"; failed=1; }

[[ $(dpkg-deb -f "$deb" Package) == velumo ]] || fail "package name is $(dpkg-deb -f "$deb" Package)"
[[ $(dpkg-deb -f "$deb" Version) == "$version" ]] ||
    fail "package version $(dpkg-deb -f "$deb" Version), build version $version"
[[ $deb == */velumo_${version}_*.deb ]] || fail "file name $(basename "$deb") does not carry the version"

# Computed from the program's libraries, plus the platform plugins Qt loads
# late and the fonts the window is measured with.
depends=$(dpkg-deb -f "$deb" Depends)
# One package name per line, versions and alternatives dropped.
names() { tr ',|' '\n\n' | sed 's/(.*)//; s/^ *//; s/ *$//' | sed '/^$/d'; }
for pkg in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6 qt6-qpa-plugins \
    fonts-dejavu-core fonts-liberation2; do
    names <<<"$depends" | grep -qx "$pkg" || fail "Depends lacks $pkg: $depends"
done
recommends=$(dpkg-deb -f "$deb" Recommends)
for pkg in hicolor-icon-theme qt6-wayland; do
    names <<<"$recommends" | grep -qx "$pkg" || fail "Recommends lacks $pkg: $recommends"
done
[[ $(dpkg-deb -f "$deb" Section) == graphics ]] || fail "Section is $(dpkg-deb -f "$deb" Section), want graphics"

# The package holds the same files as an install into /usr.
dest=$out/destdir
DESTDIR=$dest cmake --install "$build" --prefix /usr >/dev/null
(cd "$dest" && find . -type f -printf '%P\n' | sort) >"$out/installed"
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | sort >"$out/packaged"
diff -u "$out/installed" "$out/packaged" || fail "package and install differ (- install, + package)"
grep -qx usr/bin/velumo "$out/packaged" || fail "the package has no usr/bin/velumo"

exit $failed
