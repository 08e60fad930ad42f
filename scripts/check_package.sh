#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Checks a built package: lintian finds no error and no warning, the desktop entry and the
# metainfo validate, it holds exactly the expected files and real manual pages, and the
# programs unpacked from it are sealed and run: the window program's version, the headless
# runner's help and a run to the main menu.
# Usage: scripts/check_package.sh dist/veldran_VERSION_ARCH.deb
set -euo pipefail

deb=$1
fail() {
  echo "check_package: $*" >&2
  exit 1
}

version=$(dpkg-deb -f "$deb" Version)
app=org.veldran.Veldran

# Informational tags are listed, not failed: the spelling ones are texts the program shows
# as they have always been written.
lintian --fail-on error,warning --display-info "$deb" || fail "lintian reports errors or warnings"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root/unpacked"
unpacked=$root/unpacked

expected_files="./usr/bin/veldran
./usr/bin/veldran-headless
./usr/share/applications/$app.desktop
./usr/share/doc/veldran/changelog.gz
./usr/share/doc/veldran/copyright
./usr/share/icons/hicolor/128x128/apps/$app.png
./usr/share/icons/hicolor/scalable/apps/$app.svg
./usr/share/man/man1/veldran-headless.1.gz
./usr/share/man/man1/veldran.1.gz
./usr/share/metainfo/$app.metainfo.xml"
files=$(cd "$unpacked" && find . ! -type d | LC_ALL=C sort)
if [ "$files" != "$expected_files" ]; then
  diff <(echo "$expected_files") <(echo "$files") >&2 || true
  fail "the package's files differ from the expected ones (- expected, + found)"
fi
[ -z "$(find "$unpacked" -type l)" ] || fail "a manual page is a link, not a page of its own"

depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libdxflib3 libsdl2-2.0-0 libstdc++6; do
  [[ "$depends" == *"$library "* ]] || fail "Depends has no $library: $depends"
done

validation=$(desktop-file-validate "$unpacked/usr/share/applications/$app.desktop" 2>&1)
[ -z "$validation" ] || fail "desktop-file-validate: $validation"
grep -qx "Exec=veldran --data-home" "$unpacked/usr/share/applications/$app.desktop" ||
  fail "the desktop entry does not start the program in the user's data directory"
if command -v appstreamcli >/dev/null 2>&1; then
  appstreamcli validate --no-net "$unpacked/usr/share/metainfo/$app.metainfo.xml" >/dev/null ||
    fail "appstreamcli rejects the metainfo"
fi

for page in veldran veldran-headless; do
  rendered=$(MANWIDTH=80 man -l "$unpacked/usr/share/man/man1/$page.1.gz" 2>&1 | col -bx)
  grep -q "^NAME" <<<"$rendered" || fail "man -l $page.1.gz shows no page"
  grep -Eq "^ +$page +- " <<<"$rendered" || fail "$page.1.gz does not describe $page"
done

first_line=$("$unpacked/usr/bin/veldran" --version | head -1)
[ "$first_line" = "veldran (VELDRAN) $version" ] ||
  fail "veldran --version says '$first_line', the package is version $version"
"$unpacked/usr/bin/veldran-headless" --help | grep -q "^usage: veldran-headless" ||
  fail "veldran-headless --help shows no usage"

# Both programs end in their seal ("VSL1" and the CRC-32 of every byte before it, which is
# also the CRC that gzip stores), so stripping in the package build did not drop it.
for program in veldran veldran-headless; do
  file=$unpacked/usr/bin/$program
  [ "$(tail -c 8 "$file" | head -c 4)" = VSL1 ] || fail "$program is not sealed"
  [ "$(head -c -8 "$file" | gzip -c | tail -c 8 | head -c 4 | od -An -tx1)" = "$(tail -c 4 "$file" | od -An -tx1)" ] ||
    fail "the seal of $program does not match its bytes"
done

# The stripped and sealed runner passes its own start-up check and reaches the main menu.
run=$root/run
mkdir "$run"
"$unpacked/usr/bin/veldran-headless" --dir "$run" --out "$run" --clock 2011-07-07T12:00:00 \
  dump:menu Alt+X 2>"$run/stderr" || fail "the unpacked veldran-headless failed: $(cat "$run/stderr")"
[ ! -s "$run/stderr" ] || fail "the unpacked veldran-headless complained: $(cat "$run/stderr")"
grep -q "1 Parabolic Dish Antenna Design" "$run/menu.txt" || fail "the unpacked veldran-headless shows no main menu"
grep -q "9 Hot-Cold Noise Figure Calc." "$run/menu.txt" || fail "the main menu lacks its last entry"

echo "check_package: $deb is sound"
