#!/usr/bin/env bash
# Builds the Debian package from the build tree and checks what it holds: its name, version and
# the dependencies dpkg-shlibdeps found, the installed tree's files, the copyright file, changelog
# and manual page Debian looks for, and that lintian finds no error in it. With --install it also
# installs the package, runs the reader from /usr/bin and removes it again; that happens only as
# root and when no orvanel is installed already, otherwise it says why and reports a skip (77).
# Usage: package_test.sh BUILD_DIR APP_ID VERSION [--install]
set -euo pipefail
build=$1 app_id=$2 version=$3 install=${4:-}
readonly SKIPPED=77

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

work=$(mktemp -d)
installed=0
cleanup() {
  if [ "$installed" -eq 1 ]; then
    dpkg --purge orvanel >/dev/null || echo "could not remove the test's orvanel package" >&2
  fi
  rm -rf "$work"
}
trap cleanup EXIT

if [ "$install" = --install ]; then
  # Decided before anything is built, so a skip costs nothing.
  if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: not root, so the package is not installed (the contents are checked by desktop_package)"
    exit $SKIPPED
  fi
  if dpkg-query -W -f='${Status}' orvanel 2>/dev/null | grep -q 'installed' || [ -e /usr/bin/orvanel ]; then
    echo "SKIP: an orvanel is installed on this machine already; it is left alone"
    exit $SKIPPED
  fi
fi

cpack -G DEB -B "$work" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack"; }
deb=$(find "$work" -maxdepth 1 -name '*.deb')
[ "$(echo "$deb" | wc -l)" -eq 1 ] && [ -n "$deb" ] || fail "cpack made no single package: $deb"

field() {
  dpkg-deb --field "$deb" "$1"
}
[ "$(field Package)" = orvanel ] || fail "package name $(field Package)"
[ "$(field Version)" = "$version" ] || fail "package version $(field Version)"
depends=$(field Depends)
# Qt Print Support is the printer module's, which the program loads at the first print; SQLite
# the program loads by name when it first opens notes.
for library in libqt6widgets6 libqt6gui6 libqt6core6 libqt6printsupport6 libsqlite3-0 libstdc++6 libc6; do
  [[ ", $depends" == *", $library ("* ]] || fail "Depends lacks $library: $depends"
done

dpkg-deb --contents "$deb" | awk '{ print $NF }' >"$work/contents"
doc=./usr/share/doc/orvanel man=./usr/share/man/man1/orvanel.1.gz
for path in ./usr/bin/orvanel ./usr/share/applications/$app_id.desktop \
            ./usr/share/metainfo/$app_id.metainfo.xml \
            ./usr/share/icons/hicolor/16x16/apps/$app_id.png ./usr/share/icons/hicolor/256x256/apps/$app_id.png \
            $doc/copyright $doc/changelog.gz $man; do
  grep -qx "$path" "$work/contents" || fail "the package lacks $path"
done
# The printer module in a folder of the library directory, as the program looks for it.
module=$(grep -xE '\./usr/lib/([^/]+/)?orvanel/liborvanel_printer\.so' "$work/contents") ||
  fail "the package lacks the printer module in /usr/lib/[ARCH/]orvanel"
# Nothing of the build's own: no tests, tools or libraries.
unexpected=$(grep -v -e '/$' -e '^./usr/bin/orvanel$' -e "^$module$" -e '^./usr/share/applications/' -e '^./usr/share/metainfo/' \
             -e '^./usr/share/icons/hicolor/' -e "^$doc/copyright$" -e "^$doc/changelog.gz$" -e "^$man$" \
             "$work/contents" || true)
[ -z "$unexpected" ] || fail "the package holds more: $unexpected"

root=$work/root
dpkg-deb --extract "$deb" "$root"

# The copyright file in the machine-readable format: its header first, then a paragraph for the
# program and one for the book's text, which is in the public domain.
copyright=$root/$doc/copyright
[ "$(head -n 1 "$copyright")" = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
  fail "the copyright file does not start with the format's header"
book_paragraph=$(awk -v RS= '/(^|\n)Files: resources\/book\/book.txt\n/' "$copyright")
grep -qx 'License: public-domain' <<<"$book_paragraph" || fail "the copyright file gives the book's text no public-domain paragraph"
grep -q 'Westminster Leningrad Codex' <<<"$book_paragraph" || fail "the copyright file does not name the book's source"
# Every paragraph that names files says whose they are and under what licence.
awk -v RS= '/^Files:/ && !(/\nCopyright:/ && /\nLicense:/) { print; bad = 1 } END { exit bad }' "$copyright" ||
  fail "a Files paragraph of the copyright file lacks Copyright or License"

# The changelog in Debian's format, its newest entry the package's version.
gzip -dc "$root/$doc/changelog.gz" >"$work/changelog" || fail "changelog.gz is not gzip"
[ "$(dpkg-parsechangelog -l "$work/changelog" -S Source)" = orvanel ] || fail "the changelog is not orvanel's"
[ "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" = "$version" ] ||
  fail "the changelog's newest entry is $(dpkg-parsechangelog -l "$work/changelog" -S Version), not $version"

# The manual page names every option, and the environment variable, that --help prints.
gzip -dc "$root/$man" | sed 's/\\-/-/g' >"$work/orvanel.1" || fail "orvanel.1.gz is not gzip"
help=$("$root/usr/bin/orvanel" --help) || fail "orvanel --help"
options=$(grep -oE -e '(^|[[ ])(--[a-z][a-z-]*|/[a-z]+)' -e '[A-Z][A-Z0-9_]+=' <<<"$help" | sed -E 's/^[[ ]//; s/=$//' | sort -u)
[ -n "$options" ] || fail "found no option in --help: $help"
for option in $options; do
  grep -qE -- "(^|[^a-z-])$option([^a-z-]|\$)" "$work/orvanel.1" || fail "the manual page does not mention $option, which --help prints"
done

# Errors only: warnings and notes are lintian's advice, not Debian's requirements.
lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1 || { cat "$work/lintian.log" >&2; fail "lintian"; }
echo "package $(basename "$deb"): Depends: $depends; copyright, changelog and manual page checked, lintian: no errors"

if [ "$install" != --install ]; then
  exit 0
fi
# Two trees on one machine install the same package name: one at a time.
exec 9>/tmp/orvanel-package.lock
flock 9
installed=1
dpkg -i "$deb" >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log" >&2; fail "dpkg -i"; }
[ "$(/usr/bin/orvanel --version)" = "Orvanel $version" ] || fail "/usr/bin/orvanel --version"
installed_module=${module#.}
! ldd "$installed_module" | grep -q 'not found' || fail "the installed printer module lacks a library: $(ldd "$installed_module")"
[ -f "/usr/share/applications/$app_id.desktop" ] || fail "the installed menu entry"
dpkg --purge orvanel >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log" >&2; fail "dpkg --purge"; }
installed=0
[ ! -e /usr/bin/orvanel ] || fail "/usr/bin/orvanel is still there after the removal"
echo "installed with dpkg -i, ran /usr/bin/orvanel --version, removed again"
