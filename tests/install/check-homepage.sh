#!/usr/bin/env bash
# The build option for the project's web address reaches the About box, the
# metainfo and the package's Homepage; without it none of them names one; and
# a value that is no web address stops the configuration with a clear message.
# Usage: check-homepage.sh <source dir>
set -euo pipefail
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
url=https://velumo.example.net/about/

failed=0
fail() { echo "FAIL: $*"; failed=1; }
configure() {
    local build=$1
    shift
    cmake -S "$source" -B "$build" -G Ninja -DBUILD_TESTING=OFF "$@" >"$build.log" 2>&1
}
# The line of the compile commands that builds the About box's texts.
about_box_command() { grep -F 'AboutBoxTable.cpp' "$1/compile_commands.json" | grep -F -- '-DVELUMO_HOMEPAGE_URL='; }

configure "$work/with" -DVELUMO_HOMEPAGE_URL="$url" || { cat "$work/with.log"; exit 1; }
metainfo=("$work"/with/res/*.metainfo.xml)
grep -q -F "<url type=\"homepage\">$url</url>" "${metainfo[0]}" || fail "the metainfo does not name $url"
appstreamcli validate --pedantic --no-net "${metainfo[0]}" >"$work/validate.log" 2>&1 ||
    { fail "the metainfo with an address does not validate"; cat "$work/validate.log"; }
for variable in CPACK_PACKAGE_HOMEPAGE_URL CPACK_DEBIAN_PACKAGE_HOMEPAGE; do
    grep -q -x -F "set($variable \"$url\")" "$work/with/CPackConfig.cmake" || fail "$variable is not $url"
done
about_box_command "$work/with" | grep -q -F "$url" || fail "the About box is not built with $url"

configure "$work/without" || { cat "$work/without.log"; exit 1; }
metainfo=("$work"/without/res/*.metainfo.xml)
! grep -n '<url' "${metainfo[0]}" || fail "the metainfo names an address the build was not given"
grep -q -x -F 'set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "")' "$work/without/CPackConfig.cmake" ||
    fail "the package names a Homepage the build was not given"
about_box_command "$work/without" | grep -q -F -- '-DVELUMO_HOMEPAGE_URL=\\\"\\\" ' ||
    fail "the About box is built with an address: $(about_box_command "$work/without")"

# Each is refused: no scheme, another scheme, a space, a quote.
for bad in velumo.example.net ftp://velumo.example.net/ 'https://velumo.example.net/a b' \
    'https://velumo.example.net/"'; do
    if configure "$work/bad" -DVELUMO_HOMEPAGE_URL="$bad"; then
        fail "'$bad' was taken as a web address"
    elif ! grep -q -F 'VELUMO_HOMEPAGE_URL is not a web address' "$work/bad.log"; then
        fail "'$bad' was refused without saying why:"
        cat "$work/bad.log"
    fi
    rm -rf "$work/bad" "$work/bad.log"
done
exit $failed
