#!/bin/sh
# Checks one part of an installed tree, as a user's system would use it:
#
#     check_installed.sh ROOT VERSION programs|desktop|manuals
#
# ROOT is the installation's prefix (a scratch DESTDIR plus /usr). Exits 77, which
# ctest counts as skipped, when a tool the part needs is not installed.
set -eu
root=$(cd "$1" && pwd)
version=$2
part=$3
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

need() {
    for tool in "$@"; do
        command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool is not installed"; exit 77; }
    done
}

# The first line of a file's "Key=value" entries for key.
entry() {
    sed -n "s/^$2=//p" "$1" | head -n 1
}

check_programs() {
    for program in tovak tovak-cli pemrix pemrix-cli; do
        [ -x "$root/bin/$program" ] || fail "$program is not installed"
    done
    for program in tovak tovak-cli pemrix pemrix-cli; do
        # The window programs answer without a display.
        out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/bin/$program" --version) ||
            fail "$program --version failed"
        case $(printf '%s\n' "$out" | head -n 1) in
            *" $version") ;;
            *) fail "$program --version printed '$out'" ;;
        esac
        printf '%s\n' "$out" | grep -q "^License GPL-3.0-or-later: " ||
            fail "$program --version does not state the licence: '$out'"
    done
    for program in tovak-cli pemrix-cli; do
        "$root/bin/$program" --help | grep -q "^usage: $program" || fail "$program --help failed"
        completion="$root/share/bash-completion/completions/$program"
        [ -f "$completion" ] || fail "$completion is not installed"
    done
    for program in tovak pemrix; do
        page="$root/share/$program/help/$program.html"
        [ -f "$page" ] || fail "$page is not installed"
        out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/bin/$program" --help) ||
            fail "$program --help failed"
        echo "$out" | grep -qxF "Help page: $page" || fail "$program --help does not name $page: $out"
    done
    # From any folder.
    out=$(cd / && "$root/bin/tovak-cli" --options 0x40000 1+1)
    [ "$(echo "$out" | tr -s ' ')" = " 2 i" ] || fail "tovak-cli 1+1 printed '$out'"
    out=$(cd / && "$root/bin/pemrix-cli" regexp abcd 'b(c)' '<&>' | head -n 1)
    [ "$out" = "$(printf 'Res:\t<bc>')" ] || fail "pemrix-cli printed '$out'"
    # Programs and their data only: no libraries or headers of the build.
    extra=$(find "$root" -name '*.a' -o -name '*.h' -o -name '*.so*' -o -name '*.cmake')
    [ -z "$extra" ] || fail "build files installed: $extra"
}

check_desktop() {
    need desktop-file-validate appstreamcli
    for pair in tovak:tovak pemrix:Pemrix; do
        program=${pair%%:*}
        class=${pair#*:}
        desktop="$root/share/applications/io.github.tovak.$program.desktop"
        metainfo="$root/share/metainfo/io.github.tovak.$program.metainfo.xml"
        [ -f "$desktop" ] || { fail "$desktop is not installed"; continue; }
        desktop-file-validate "$desktop" || fail "$desktop is not valid"
        [ "$(entry "$desktop" Exec)" = "$program" ] || fail "$desktop starts '$(entry "$desktop" Exec)'"
        [ -x "$root/bin/$(entry "$desktop" Exec)" ] || fail "$desktop starts no installed program"
        [ "$(entry "$desktop" Terminal)" = "false" ] || fail "$desktop opens a terminal"
        # The window's class, as the program names it.
        [ "$(entry "$desktop" StartupWMClass)" = "$class" ] || fail "$desktop matches another class"
        icon=$(entry "$desktop" Icon)
        [ -f "$root/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon $icon"
        if command -v rsvg-convert >/dev/null 2>&1; then
            [ -f "$root/share/icons/hicolor/48x48/apps/$icon.png" ] || fail "no 48x48 icon $icon"
        fi
        [ -f "$metainfo" ] || { fail "$metainfo is not installed"; continue; }
        appstreamcli validate --no-net "$metainfo" || fail "$metainfo is not valid"
        grep -qF "<launchable type=\"desktop-id\">io.github.tovak.$program.desktop</launchable>" \
            "$metainfo" || fail "$metainfo launches another entry"
        grep -qF "<project_license>GPL-3.0-or-later</project_license>" "$metainfo" ||
            fail "$metainfo does not state the licence"
    done
}

check_manuals() {
    need man
    for program in tovak tovak-cli pemrix pemrix-cli; do
        page="$root/share/man/man1/$program.1.gz"
        [ -f "$page" ] || { fail "$page is not installed"; continue; }
        # As "man NAME" finds it once installed.
        found=$(man --manpath="$root/share/man" -w "$program") || fail "man does not find $program"
        [ "$found" = "$page" ] || fail "man finds $found for $program"
        # Renders without a warning, as lintian checks it.
        warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null) ||
            fail "$page does not render"
        [ -z "$warnings" ] || fail "$page renders with warnings: $warnings"
    done
}

case $part in
    programs) check_programs ;;
    desktop) check_desktop ;;
    manuals) check_manuals ;;
    *) echo "unknown part $part" >&2; exit 2 ;;
esac
[ "$failures" -eq 0 ] || exit 1
echo "$part: all checks passed"
