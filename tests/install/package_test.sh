#!/usr/bin/env bash
# Builds the Debian source and binary packages from a copy of the tree as a distribution would,
# checks them with Debian's and the desktop's tools, installs them, runs the program as a
# normal user and purges them again.
# Usage: package_test.sh SOURCE_DIR VERSION
# The build runs the tests in dh_auto_test only with TICHOPISY_PACKAGE_CHECK=1: the test build
# has run them already, under the sanitizers. TICHOPISY_PACKAGE_JOBS bounds the build's jobs.
set -euo pipefail
source_dir=$(realpath "$1") version=$2
here=$(dirname "$(realpath "$0")")
source "$here/check_tree.sh"
work=$(mktemp -d)
installed=()
as_root=()
cleanup() {
    if ((${#installed[@]})); then
        "${as_root[@]}" apt-get purge -y -qq -o DPkg::Lock::Timeout=600 "${installed[@]}" >/dev/null 2>&1 || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# dpkg-buildpackage writes its results beside the tree it builds: a copy in a folder of its own
# keeps them out of the checkout, and leaves the checkout's build folders out of the source.
tree=$work/tichopisy
mkdir "$tree"
if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    (cd "$source_dir" && git ls-files -z --cached --others --exclude-standard |
        tar -c --null --ignore-failed-read -T - 2>/dev/null) | tar -x -C "$tree"
else
    tar -c -C "$source_dir" --exclude='./build*' --exclude=./.git . | tar -x -C "$tree"
fi
[[ $(cd "$tree" && dpkg-parsechangelog -S Version) == "$version" ]] ||
    fail "debian/changelog's version is not the project's $version"

options="parallel=${TICHOPISY_PACKAGE_JOBS:-$(nproc)}"
[[ ${TICHOPISY_PACKAGE_CHECK:-0} == 1 ]] || options+=" nocheck"
# Warnings are fatal here, as in the test build, so that one that only the distribution's
# optimisation and hardening bring out cannot come back unseen; a distribution builds without.
if ! (cd "$tree" && DEB_BUILD_OPTIONS=$options DEB_CXXFLAGS_APPEND=-Werror \
    dpkg-buildpackage -us -uc >"$work/build.log" 2>&1); then
    grep -E -A20 '^FAIL|tests FAILED' "$work/build.log" | head -100 || true
    tail -30 "$work/build.log"
    echo "FAIL: dpkg-buildpackage (log above)"
    exit 1
fi
deb=$work/tichopisy_${version}_$(dpkg --print-architecture).deb
data=$work/tichopisy-data_${version}_all.deb
changes=$work/tichopisy_${version}_$(dpkg --print-architecture).changes
for file in "$deb" "$data" "$changes"; do
    [[ -f $file ]] || { echo "FAIL: dpkg-buildpackage made no ${file##*/}"; exit 1; }
done

# Source and binaries, pedantic: errors and warnings fail; overrides carry their reasons.
lintian_ok=1
lintian --pedantic --fail-on error,warning --tag-display-limit 0 "$changes" >"$work/lintian.log" 2>&1 ||
    lintian_ok=0
grep -v 'running with root privileges' "$work/lintian.log" || true
((lintian_ok)) || fail "lintian reports an error or a warning"

field() { dpkg-deb -f "$1" "$2"; }
[[ $(field "$deb" Section) == games ]] || fail "section $(field "$deb" Section)"
[[ $(field "$data" Architecture) == all ]] || fail "the data package is not Architecture: all"
depends=$(field "$deb" Depends)
for needed in "tichopisy-data (= $version)" libqt6widgets6 libicu; do
    [[ $depends == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
done
[[ $(field "$deb" Recommends) == *qt6-translations-l10n* ]] ||
    fail "Qt's own dialogs would be English: no Recommends of qt6-translations-l10n"

dpkg-deb -x "$deb" "$work/root"
dpkg-deb -x "$data" "$work/root"
program=$work/root/usr/lib/tichopisy/bin/tichopisy
# Built with dpkg-buildflags' hardening; control-flow protection needs a newer dpkg than
# Debian 12's, so hardening-check is not asked for it.
hardening-check --nocfprotection "$program" || fail "hardening-check"
[[ -z $(find "$work/root/usr/share/tichopisy" -type f -perm -u+x) ]] ||
    fail "the data package holds executables"
[[ ! -e $work/root/usr/bin ]] || fail "usr/bin is in the package; Debian's games are in usr/games"
check_tree "$work/root/usr" "$version" games || failures=$((failures + $?))
for package in tichopisy tichopisy-data; do
    grep -q 'Files: usr/share/tichopisy/aplikacia/dictionary/slovak' \
        "$work/root/usr/share/doc/$package/copyright" || fail "$package's copyright lacks the word lists"
done

desktop-file-validate "$work/root/usr/share/applications/"*.desktop || fail "desktop file"
# Pedantic, offline. The one hint let through: the id keeps its capital letter, as the desktop
# file's name and Flathub's reverse-DNS id do.
metainfo=("$work/root/usr/share/metainfo/"*.metainfo.xml)
report=$(appstreamcli validate --pedantic --strict --no-net "${metainfo[0]}" 2>&1) ||
    fail "metainfo: $report"
hints=$(grep -E '^[EWIP]: ' <<<"$report" | grep -v 'cid-contains-uppercase-letter' || true)
[[ -z $hints ]] || fail "metainfo: $hints"
# Offline the validator cannot see the screenshots: each one must be a file of the tree,
# at the address the tree is published at.
screenshots=$(grep -o '<image>[^<]*</image>' "${metainfo[0]}" | sed 's|<image>||; s|</image>||')
[[ -n $screenshots ]] || fail "the metainfo shows no screenshot"
published=https://raw.githubusercontent.com/tichopisy/tichopisy/main/
for address in $screenshots; do
    file=$source_dir/${address#"$published"}
    [[ $address == "$published"* && -f $file && $(file -b --mime-type "$file") == image/png ]] ||
        fail "screenshot $address is no PNG of the tree"
done
# The file type as the desktop's database sees it.
update-mime-database "$work/root/usr/share/mime" 2>/dev/null || fail "MIME type file"
grep -qx 'application/x-tichopis:\*\.tpy' "$work/root/usr/share/mime/globs" ||
    fail ".tpy is not application/x-tichopis"

install_and_purge() {
    if [[ $(id -u) -ne 0 ]]; then
        sudo -n true 2>/dev/null || { echo "SKIP: installing the packages needs root or sudo"; return; }
        as_root=(sudo -n)
    fi
    if dpkg-query -W -f='${Status}' tichopisy tichopisy-data 2>/dev/null | grep -q 'ok installed'; then
        echo "SKIP: tichopisy is installed on this machine already; the test leaves it alone"
        return
    fi
    installed=(tichopisy tichopisy-data)
    "${as_root[@]}" apt-get install -y -qq --no-install-recommends -o DPkg::Lock::Timeout=600 \
        "$deb" "$data" >"$work/install.log" 2>&1 || { cat "$work/install.log"; fail "apt-get install"; return; }

    # A normal user, with a home of its own, checks a shipped sample: the program finds its
    # data through the installed links and needs no display.
    local home sample said
    home=$(mktemp -d)
    chown nobody "$home"
    sample=/usr/share/tichopisy/aplikacia/crosswords/tajnicka.tpy
    said=$(cd / && "${as_root[@]}" setpriv --reuid=nobody --regid=nogroup --clear-groups \
        env -i HOME="$home" PATH=/usr/bin:/bin:/usr/games LANG=C.UTF-8 \
        timeout 300 tichopisy --check "$sample" 2>&1) || fail "tichopisy --check as a normal user: $said"
    echo "tichopisy --check as nobody: $said"
    "${as_root[@]}" rm -rf "$home"

    "${as_root[@]}" apt-get purge -y -qq -o DPkg::Lock::Timeout=600 tichopisy tichopisy-data \
        >"$work/purge.log" 2>&1 || { cat "$work/purge.log"; fail "apt-get purge"; }
    installed=()
    local left
    left=$( (dpkg-deb -c "$deb"; dpkg-deb -c "$data") | awk '{print $6}' | sed 's|^\.||' |
        grep -v '/$' | while read -r path; do if [[ -e $path || -L $path ]]; then echo "$path"; fi; done)
    for folder in /usr/lib/tichopisy /usr/share/tichopisy /usr/share/doc/tichopisy \
        /usr/share/doc/tichopisy-data; do
        if [[ -e $folder ]]; then left+=" $folder"; fi
    done
    [[ -z ${left// /} ]] || fail "the purge left behind: $left"
}
install_and_purge

((failures == 0)) || exit 1
echo "packages built and checked: $(du -k "$deb" | cut -f1) KiB program, $(du -k "$data" | cut -f1) KiB data"
