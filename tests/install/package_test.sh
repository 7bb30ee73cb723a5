#!/usr/bin/env bash
# Builds the Debian package, unpacks it and checks it as Debian's and the desktop's tools do.
# Usage: package_test.sh BUILD_DIR VERSION
set -euo pipefail
build=$1 version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/check_tree.sh"

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" ||
    { cat "$work/cpack.log"; exit 1; }
debs=("$work"/out/tichopisy_*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || { echo "FAIL: no single .deb built"; exit 1; }
deb=${debs[0]}
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

[[ $(dpkg-deb -f "$deb" Package) == tichopisy ]] || fail "package name"
[[ $(dpkg-deb -f "$deb" Version) == "$version" ]] || fail "version $(dpkg-deb -f "$deb" Version)"
[[ $(dpkg-deb -f "$deb" Section) == games ]] || fail "section"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libicu; do
    [[ $depends == *"$library"* ]] || fail "Depends lacks $library: $depends"
done

dpkg-deb -x "$deb" "$work/root"
[[ ! -e $work/root/usr/bin ]] || fail "usr/bin is in the package; Debian's games are in usr/games"
check_tree "$work/root/usr" "$version" games || failures=$((failures + $?))
grep -q 'Files: usr/share/tichopisy/aplikacia/dictionary/slovak' \
    "$work/root/usr/share/doc/tichopisy/copyright" || fail "copyright lacks the word lists"

desktop-file-validate "$work/root/usr/share/applications/"*.desktop || fail "desktop file"
appstreamcli validate --no-net "$work/root/usr/share/metainfo/"*.metainfo.xml || fail "metainfo"
# The file type as the desktop's database sees it.
update-mime-database "$work/root/usr/share/mime" 2>/dev/null || fail "MIME type file"
grep -qx 'application/x-tichopis:\*\.tpy' "$work/root/usr/share/mime/globs" ||
    fail ".tpy is not application/x-tichopis"

# Errors fail; warnings are printed for the record.
lintian --fail-on error --tag-display-limit 0 "$deb" || fail "lintian reports an error"

((failures == 0)) || exit 1
echo "package checked"
