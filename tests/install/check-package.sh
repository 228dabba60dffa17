#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks an installed tree ROOT (the build tree installed by build-package.sh, or the unpacked
# Debian packages): the desktop entry and the AppStream metadata validate, the entry's program
# and icon are there, the manual pages render, every program names the project's version, the
# programs run from the scratch root for a new user with a fresh HOME, and a home installation
# keeps the user's data apart from the installed files.
# Usage: check-package.sh BUILD_DIR ROOT
set -eu
build=$1
root=$2
out=$(dirname "$root")
usr=$root/usr
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# The desktop entry and the AppStream metadata.
desktop=$usr/share/applications/kirobu.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate $desktop"
for metainfo in "$usr"/share/metainfo/*.metainfo.xml; do
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate $metainfo"
done

# The entry's Exec and Icon resolve inside the package.
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
icon_name=$(sed -n 's/^Icon=//p' "$desktop")
[ -x "$usr/bin/$exec_name" ] || fail "Exec=$exec_name is not in usr/bin"
for size in 32 48 128 256; do
    png=$usr/share/icons/hicolor/${size}x$size/apps/$icon_name.png
    file "$png" | grep -q "PNG image data, $size x $size" || fail "no $size x $size icon at $png"
done
[ -f "$usr/share/icons/hicolor/scalable/apps/$icon_name.svg" ] || fail "no scalable icon"

# Every manual page renders without a warning, in English and in Japanese.
for page in "$usr"/share/man/man1/*.1.gz "$usr"/share/man/ja/man1/*.1.gz; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man $page: $warnings"
done
# One version everywhere: the project's, in the AppStream release, the manual pages, the
# upstream changelog and, in a Debian package, the Debian changelog (with its revision).
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
grep -q "<release version=\"$version\"" "$usr"/share/metainfo/*.metainfo.xml ||
    fail "the AppStream metadata's release is not $version"
for page in "$usr"/share/man/man1/*.1.gz "$usr"/share/man/ja/man1/*.1.gz; do
    zcat "$page" | head -n 1 | grep -q "\"Kirobu $version\"" || fail "$page is not of $version"
done
zcat "$usr/share/doc/kirobu/changelog.gz" | grep -m 1 '^## ' | grep -q "^## $version " ||
    fail "the upstream changelog's last entry is not $version"
for program in "$usr/bin/kirobu-cli" "$usr/bin/kirobu" "$usr/libexec/kirobu/kirobu-help"; do
    printed=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen "$program" --version 2>&1) ||
        fail "$program --version: $printed"
    [ "$printed" = "$(basename "$program") $version" ] ||
        fail "$program --version prints $printed, not $version"
done
debian_changelog=$usr/share/doc/kirobu/changelog.Debian.gz
if [ -f "$debian_changelog" ]; then
    zcat "$debian_changelog" | head -n 1 | grep -q "^kirobu ($version-[0-9]*)" ||
        fail "the Debian changelog's last entry is not $version"
fi
[ -f "$usr/share/doc/kirobu/copyright" ] || fail "no copyright file"
[ -f "$usr/share/doc/kirobu/changelog.gz" ] || fail "no changelog"

# A new user: nothing in HOME yet, no XDG variables.
home=$(mktemp -d "$out/home.XXXXXX")
as_new_user() {
    env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$home" "$@"
}
reference=$build/bin/kirobu-cli
person="--sei 山田 --mei 太郎 --sex 男 --age 成人"
# shellcheck disable=SC2086
as_new_user "$usr/bin/kirobu-cli" report $person >"$out/report.txt" || fail "kirobu-cli report"
# shellcheck disable=SC2086
"$reference" report $person >"$out/report-build-tree.txt"
cmp -s "$out/report.txt" "$out/report-build-tree.txt" ||
    fail "the installed report differs from the build tree's"
[ ! -e "$home/.local" ] || fail "a report alone created $home/.local"
# The stroke dictionary and the name candidates are found in share/kirobu as well.
for command in "strokes --source 山田太郎鷗外々" "suggest --sei 山田 --sex 女 --top 20"; do
    # shellcheck disable=SC2086
    as_new_user "$usr/bin/kirobu-cli" $command >"$out/installed.txt" || fail "kirobu-cli $command"
    # shellcheck disable=SC2086
    "$reference" $command >"$out/build-tree.txt"
    cmp -s "$out/installed.txt" "$out/build-tree.txt" ||
        fail "kirobu-cli $command differs from the build tree's"
done

# The printable report, with the diagram, as a PDF file.
# shellcheck disable=SC2086
env -u DISPLAY -u WAYLAND_DISPLAY HOME="$home" "$usr/bin/kirobu-cli" pdf $person -o "$out/report.pdf" ||
    fail "kirobu-cli pdf"
file "$out/report.pdf" | grep -q "PDF document" || fail "kirobu-cli pdf wrote no PDF"

# A list makes the user's data directory, private, and reads an empty database; an add creates
# Name.txt there, and a delete takes the person out again.
listed=$(as_new_user "$usr/bin/kirobu-cli" list) || fail "kirobu-cli list"
[ -z "$listed" ] || fail "a new user's list is not empty: $listed"
data=$home/.local/share/kirobu
[ "$(stat -c %a "$data")" = 700 ] || fail "$data is not private: $(stat -c %a "$data")"
[ "$(stat -c %a "$home/.local")" = 700 ] || fail "$home/.local is not private"
# shellcheck disable=SC2086
as_new_user "$usr/bin/kirobu-cli" add $person >/dev/null || fail "kirobu-cli add"
[ "$(stat -c %s "$data/Name.txt" 2>&1)" = 80 ] || fail "kirobu-cli add did not write $data/Name.txt"
as_new_user "$usr/bin/kirobu-cli" list | grep -q "^1	山田	太郎	" || fail "the added person is not listed"
as_new_user "$usr/bin/kirobu-cli" delete --record 1 >/dev/null || fail "kirobu-cli delete"
[ "$(stat -c %s "$data/Name.txt" 2>&1)" = 0 ] || fail "kirobu-cli delete left $data/Name.txt"

# The window and the help viewer start on the offscreen platform; both run until stopped. The
# window makes a new user's Name.txt at its start.
home=$(mktemp -d "$out/home.XXXXXX")
status=0
as_new_user QT_QPA_PLATFORM=offscreen timeout 5 "$usr/bin/kirobu" 2>"$out/kirobu.log" || status=$?
[ "$status" = 124 ] || fail "kirobu ended with $status: $(cat "$out/kirobu.log")"
data=$home/.local/share/kirobu
[ -f "$data/Name.txt" ] || fail "kirobu did not create $data/Name.txt"
[ "$(stat -c %a "$data")" = 700 ] || fail "$data is not private: $(stat -c %a "$data")"
[ -z "$(find "$root" -name Name.txt)" ] || fail "Name.txt was created in the package tree"
status=0
as_new_user QT_QPA_PLATFORM=offscreen timeout 3 "$usr/libexec/kirobu/kirobu-help" \
    "$usr/share/kirobu/Kirobu.hlp" 2>"$out/kirobu-help.log" || status=$?
[ "$status" = 124 ] || fail "kirobu-help ended with $status: $(cat "$out/kirobu-help.log")"

# A home installation (PREFIX=~/.local) puts the read-only files into ~/.local/share/kirobu, the
# user's data directory: Name.txt then goes to a private folder of its own there, and the
# installed folder gets nothing new. An older version's Name.txt in that folder stays in use.
home=$(mktemp -d "$out/home.XXXXXX")
installed=$home/.local/share/kirobu
cmake --install "$build" --prefix "$home/.local" >/dev/null || fail "cmake --install to ~/.local"
(cd "$installed" && find . | LC_ALL=C sort) >"$out/home-installed.list"
# shellcheck disable=SC2086
as_new_user "$home/.local/bin/kirobu-cli" add $person >/dev/null || fail "kirobu-cli add in ~/.local"
[ "$(stat -c %s "$installed/userdata/Name.txt" 2>&1)" = 80 ] ||
    fail "a home installation's add did not write $installed/userdata/Name.txt"
[ "$(stat -c %a "$installed/userdata")" = 700 ] || fail "$installed/userdata is not private"
(cd "$installed" && find . -path ./userdata -prune -o -print | LC_ALL=C sort) >"$out/home-after.list"
diff -u "$out/home-installed.list" "$out/home-after.list" ||
    fail "kirobu-cli add wrote into the installed files' folder"
mv "$installed/userdata/Name.txt" "$installed/Name.txt"
rmdir "$installed/userdata"
as_new_user "$home/.local/bin/kirobu-cli" list | grep -q "^1	山田	太郎	" ||
    fail "an older Name.txt in $installed is not found"
[ ! -e "$installed/userdata" ] || fail "an older Name.txt in $installed was passed over"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "package checks passed"
