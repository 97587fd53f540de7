#!/usr/bin/env bash
# Installs the reader into a temporary prefix and checks it as a desktop reads it: the program in
# bin/, a menu entry and metainfo that the freedesktop and AppStream validators accept, and an
# icon of every theme size, each of the size its folder names, and the printer module where the
# program looks for it (MODULE_DIR, relative to the program's folder).
# Usage: install_test.sh BUILD_DIR APP_ID VERSION MODULE_DIR ICON_SIZE...
set -euo pipefail
build=$1 app_id=$2 version=$3 module_dir=$4
shift 4

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
prefix=$root/usr

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null

[ -x "$prefix/bin/orvanel" ] || fail "no program in bin/"
[ "$("$prefix/bin/orvanel" --version)" = "Orvanel $version" ] || fail "the installed program's version"
[ -f "$prefix/bin/$module_dir/liborvanel_printer.so" ] || fail "no printer module in bin/$module_dir"

desktop=$prefix/share/applications/$app_id.desktop
[ -f "$desktop" ] || fail "no menu entry $app_id.desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate"
grep -qx 'Name=Orvanel' "$desktop" || fail "the entry's name"
grep -qx 'Exec=orvanel' "$desktop" || fail "the entry's command"
grep -qx "Icon=$app_id" "$desktop" || fail "the entry's icon"

metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
[ -f "$metainfo" ] || fail "no metainfo $app_id.metainfo.xml"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
# The whole tree: the metainfo's launchable must be among the installed entries.
appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the release $version in the metainfo"

# A PNG's width and height: big-endian words at bytes 16 and 20, after the signature and IHDR.
png_size() {
  od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $3 * 256 + $4, $7 * 256 + $8 }'
}
for size in "$@"; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png
  [ -f "$icon" ] || fail "no icon at ${size}x${size}"
  [ "$(png_size "$icon")" = "${size}x${size}" ] || fail "the icon in ${size}x${size} is $(png_size "$icon")"
done
echo "installed and validated: bin/orvanel, its printer module, $app_id.desktop, $app_id.metainfo.xml, icons at $*"
