# Checks an installed tree of the program; sourced by install_test.sh and package_test.sh.
# check_tree ROOT VERSION [COMMAND_DIR]: ROOT is the installation prefix (…/usr for the
# package), COMMAND_DIR the folder of the command below it, bin unless told (games).
check_tree() {
    local root=$1 version=$2 commands=${3:-bin}
    local failures=0
    tree_fail() {
        echo "FAIL: $*" >&2
        failures=$((failures + 1))
    }

    # Where everything lies: the program in its private folder, the data in share/, links
    # between them, the desktop files where the desktop looks for them.
    local id=io.github.tichopisy.Tichopisy
    local link target
    for link in "$commands/tichopisy=../lib/tichopisy/bin/tichopisy" \
        lib/tichopisy/aplikacia=../../share/tichopisy/aplikacia \
        lib/tichopisy/dokument=../../share/tichopisy/dokument; do
        target=$(readlink "$root/${link%%=*}" || true)
        [[ $target == "${link#*=}" ]] || tree_fail "${link%%=*} links to '$target', not ${link#*=}"
    done
    local file
    for file in lib/tichopisy/bin/tichopisy \
        share/tichopisy/aplikacia/dictionary/slovak share/tichopisy/aplikacia/dictionary/english \
        share/tichopisy/aplikacia/images/intro.bmp share/tichopisy/aplikacia/images/tile7.bmp \
        share/tichopisy/aplikacia/crosswords/tajnicka.tpy share/tichopisy/aplikacia/config/predvolene.cfg \
        share/tichopisy/dokument/help/index.html share/tichopisy/dokument/help/about.html \
        share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
        share/mime/packages/tichopisy.xml share/icons/hicolor/scalable/apps/$id.svg \
        share/icons/hicolor/16x16/apps/$id.png share/icons/hicolor/256x256/apps/$id.png \
        share/man/man6/tichopisy.6.gz share/doc/tichopisy/copyright; do
        [[ -f $root/$file ]] || tree_fail "missing $file"
    done
    [[ -x $root/lib/tichopisy/bin/tichopisy ]] || tree_fail "the program is not executable"
    # The word lists are made by the build: an empty one would pass the checks above.
    [[ $(wc -l < "$root/share/tichopisy/aplikacia/dictionary/slovak") -gt 10000 ]] ||
        tree_fail "the Slovak word list is nearly empty"

    # Nothing of the build tree's tests or tools: the program is the only executable.
    local unwanted
    unwanted=$(find "$root" -type f \( -perm -u+x -o -iname '*test*' -o -iname '*bench*' \
        -o -iname '*fuzz*' -o -name 'make_*' -o -name 'crosscheck' -o -name '*.in' \) \
        ! -path "$root/lib/tichopisy/bin/tichopisy")
    [[ -z $unwanted ]] || tree_fail "files that do not belong to the program: $unwanted"
    [[ ! -e $root/testbin ]] || tree_fail "testbin installed"

    # The version written once in the build, as the program and its help page tell it.
    local said
    said=$(timeout 120 "$root/$commands/tichopisy" --version 2>&1) || tree_fail "--version failed: $said"
    [[ $said == *"$version"* ]] || tree_fail "--version says '$said', not $version"
    grep -q "<td>$version</td>" "$root/share/tichopisy/dokument/help/about.html" ||
        tree_fail "the about page does not show version $version"
    ! grep -rq '@PROJECT_VERSION@' "$root/share/tichopisy/dokument" ||
        tree_fail "a help page still holds the version's placeholder"

    # The manual as whatis reads it, and in a terminal without UTF-8: every letter shown as
    # its base letter (troff would drop "š" with a warning), the headings whole.
    local page=$root/share/man/man6/tichopisy.6.gz shown
    lexgrog "$page" | grep -q '"tichopisy - ' || tree_fail "whatis cannot read the manual's NAME"
    shown=$(LC_ALL=C MANWIDTH=80 man --warnings -l "$page" 2>&1) || tree_fail "man failed"
    [[ $shown != *warning* ]] || tree_fail "the manual warns in the C locale: $shown"
    [[ $shown == *POUZITIE* && $shown == *"- lustenie a navrhovanie"* ]] ||
        tree_fail "the manual loses letters in the C locale"

    # The program reads its data through the links, as programFolder + "../aplikacia/...".
    [[ -f $root/lib/tichopisy/bin/../aplikacia/images/intro.bmp &&
        -f $root/lib/tichopisy/bin/../dokument/help/index.html ]] ||
        tree_fail "the data is not found beside the program's folder"

    # A shipped sample, read and exported by the installed program: it finds its data.
    local pdf
    pdf=$(mktemp --suffix=.pdf)
    if timeout 120 "$root/$commands/tichopisy" --export "$pdf" \
        "$root/share/tichopisy/aplikacia/crosswords/tajnicka.tpy" >/dev/null 2>&1; then
        [[ $(head -c 5 "$pdf") == %PDF- ]] || tree_fail "the export is no PDF"
    else
        tree_fail "the installed program could not export a sample to PDF"
    fi
    rm -f "$pdf"

    return "$failures"
}
