#!/usr/bin/env bash
# Builds the Debian package from the build tree and checks what it holds: its name, version and
# the dependencies dpkg-shlibdeps found, and the installed tree's files. With --install it also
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
for library in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6; do
  [[ ", $depends" == *", $library ("* ]] || fail "Depends lacks $library: $depends"
done

dpkg-deb --contents "$deb" | awk '{ print $NF }' >"$work/contents"
for path in ./usr/bin/orvanel ./usr/share/applications/$app_id.desktop \
            ./usr/share/metainfo/$app_id.metainfo.xml \
            ./usr/share/icons/hicolor/16x16/apps/$app_id.png ./usr/share/icons/hicolor/256x256/apps/$app_id.png; do
  grep -qx "$path" "$work/contents" || fail "the package lacks $path"
done
# Nothing of the build's own: no tests, tools or libraries.
unexpected=$(grep -v -e '/$' -e '^./usr/bin/orvanel$' -e '^./usr/share/applications/' -e '^./usr/share/metainfo/' \
             -e '^./usr/share/icons/hicolor/' "$work/contents" || true)
[ -z "$unexpected" ] || fail "the package holds more: $unexpected"
echo "package $(basename "$deb"): Depends: $depends"

if [ "$install" != --install ]; then
  exit 0
fi
# Two trees on one machine install the same package name: one at a time.
exec 9>/tmp/orvanel-package.lock
flock 9
installed=1
dpkg -i "$deb" >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log" >&2; fail "dpkg -i"; }
[ "$(/usr/bin/orvanel --version)" = "Orvanel $version" ] || fail "/usr/bin/orvanel --version"
[ -f "/usr/share/applications/$app_id.desktop" ] || fail "the installed menu entry"
dpkg --purge orvanel >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log" >&2; fail "dpkg --purge"; }
installed=0
[ ! -e /usr/bin/orvanel ] || fail "/usr/bin/orvanel is still there after the removal"
echo "installed with dpkg -i, ran /usr/bin/orvanel --version, removed again"
