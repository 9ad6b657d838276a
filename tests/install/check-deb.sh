#!/usr/bin/env bash
# Makes the Debian package as a user makes it, from a release build of the
# source, and checks its control fields, that it carries exactly what a plain
# install puts under /usr, that the program in it is hardened and stripped, that
# its changelog and copyright are in Debian's forms, and that lintian finds
# nothing that the package's overrides do not explain.
# Usage: check-deb.sh <source dir> <release build dir> <version>
set -euo pipefail
source=$1 release=$2 version=$3
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# Run quietly; on failure, show what the step said.
step() {
    local what=$1
    shift
    "$@" >"$out/step.log" 2>&1 || {
        echo "FAIL: $what"
        cat "$out/step.log"
        exit 1
    }
}
# The release build keeps its folder, so that a second run only rebuilds what changed.
step "configuring the release build" cmake -S "$source" -B "$release" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
step "building the release build" cmake --build "$release"
step "making the package" cpack --config "$release/CPackConfig.cmake" -G DEB -B "$out"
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
# late, the fonts the window is measured with and Qt's own translated texts.
depends=$(dpkg-deb -f "$deb" Depends)
# One package name per line, versions and alternatives dropped.
names() { tr ',|' '\n\n' | sed 's/(.*)//; s/^ *//; s/ *$//' | sed '/^$/d'; }
for pkg in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6 qt6-qpa-plugins \
    fonts-dejavu-core fonts-liberation2 qt6-translations-l10n; do
    names <<<"$depends" | grep -qx "$pkg" || fail "Depends lacks $pkg: $depends"
done
recommends=$(dpkg-deb -f "$deb" Recommends)
for pkg in hicolor-icon-theme qt6-wayland; do
    names <<<"$recommends" | grep -qx "$pkg" || fail "Recommends lacks $pkg: $recommends"
done
[[ $(dpkg-deb -f "$deb" Section) == graphics ]] || fail "Section is $(dpkg-deb -f "$deb" Section), want graphics"
# The project has no web site or mail address yet: the package must not make one up.
dpkg-deb -f "$deb" >"$out/control"
! grep -n -i -E 'example\.|https?://|@' "$out/control" || fail "the control fields name an address"

# The package holds the same files as an install into /usr.
dest=$out/destdir
DESTDIR=$dest cmake --install "$release" --prefix /usr >/dev/null
(cd "$dest" && find . -type f -printf '%P\n' | sort) >"$out/installed"
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | sort >"$out/packaged"
diff -u "$out/installed" "$out/packaged" || fail "package and install differ (- install, + package)"
grep -qx usr/bin/velumo "$out/packaged" || fail "the package has no usr/bin/velumo"

unpacked=$out/unpacked
dpkg-deb -x "$deb" "$unpacked"
doc=$unpacked/usr/share/doc/velumo

# Hardened as Debian's own programs are, and stripped of all but what the
# loader needs.
program=$unpacked/usr/bin/velumo
if [[ -f $program ]]; then
    readelf -d "$program" | grep -q -E 'BIND_NOW|FLAGS.*\bNOW\b' || fail "the program is not linked with BIND_NOW"
    readelf -l "$program" | grep -q GNU_RELRO || fail "the program has no RELRO segment"
    symbols=$(readelf --dyn-syms -W "$program")
    grep -q '__stack_chk_fail' <<<"$symbols" || fail "the program has no stack protector"
    grep -q -E '__[a-z_]+_chk@' <<<"$symbols" || fail "the program calls no fortified function"
    sections=$(readelf -S -W "$program")
    for section in .symtab .comment .note .debug_info; do
        ! grep -q -F " $section " <<<"$sections" || fail "the program keeps its $section section"
    done
fi

# The changelog is Debian's format, heads with the packaged version and has an
# entry for each version NEWS tells, with NEWS's first item of the newest.
if [[ -f $doc/changelog.gz ]]; then
    zcat "$doc/changelog.gz" >"$out/changelog"
    top=$(dpkg-parsechangelog -l "$out/changelog" -S Version 2>"$out/parse.log") ||
        fail "dpkg-parsechangelog cannot read the changelog: $(cat "$out/parse.log")"
    [[ ${top:-} == "$version" ]] || fail "the changelog's newest entry is ${top:-none}, not $version"
    told=$(grep -c -E '^Version [0-9.]+, ' "$source/NEWS")
    entries=$(dpkg-parsechangelog -l "$out/changelog" --all --format rfc822 | grep -c '^Version: ')
    [[ $entries == "$told" ]] || fail "the changelog has $entries entries, NEWS tells $told versions"
    first=$(grep -m1 '^\* ' "$source/NEWS" | cut -c3- | cut -d' ' -f1-6)
    grep -q -F "  * $first" "$out/changelog" || fail "the changelog does not tell NEWS's first item: $first"
else
    fail "the package has no changelog.gz"
fi

# The copyright file parses as Debian's machine-readable format and covers every file.
if [[ -f $doc/copyright ]]; then
    # Debian's Python, beside which python3-debian is installed.
    /usr/bin/python3 - "$doc/copyright" <<'PY' || fail "the copyright file is not machine-readable"
import sys
from debian.copyright import Copyright
with open(sys.argv[1], encoding="utf-8") as f:
    c = Copyright(f, strict=True)
paragraph = c.find_files_paragraph("usr/bin/velumo")
assert paragraph is not None, "no Files paragraph covers the program"
assert paragraph.license.synopsis == "Expat", paragraph.license.synopsis
assert "Permission is hereby granted" in paragraph.license.text, "no license text"
assert paragraph.copyright.strip(), "no copyright holder"
PY
else
    fail "the package has no copyright file"
fi

# Every tag lintian gives is either overridden, with its reason, in the
# package, or a failure; so is lintian failing to look.
lintian --pedantic --display-info --display-experimental --tag-display-limit 0 \
    --fail-on error,warning,info,pedantic,experimental "$deb" >"$out/lintian" 2>&1 ||
    { fail "lintian (tags that no override explains):"; cat "$out/lintian"; }

exit $failed
