#!/bin/sh
# What a start loads before its first painted frame: neither the printer module (nor Qt Print
# Support) nor SQLite when there is no notes file, and SQLite as soon as the chapter shown has a
# note, since the page marks its verse. The dynamic loader names every library it loads.
# Usage: start_libraries.sh ORVANEL
set -u
orvanel=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0
export QT_QPA_PLATFORM=offscreen ORVANEL_EXIT_AT_FIRST_PAINT=1
export XDG_CONFIG_HOME="$dir/config" XDG_RUNTIME_DIR="$dir/runtime" XDG_DATA_HOME="$dir/data"
mkdir -p "$XDG_CONFIG_HOME/Quillfen" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# A face stored, as a reader used before has it: without one the first start asks for a face.
printf '[Software\\Quillfen\\Orvanel]\n"FontName"="DejaVu Sans"\n' >"$XDG_CONFIG_HOME/Quillfen/Orvanel.ini"

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# Starts the reader to its first frame; the loader's list of the files it loaded goes to $1.
start() {
    LD_DEBUG=files LD_DEBUG_OUTPUT="$dir/$1" "$orvanel" >"$dir/out" 2>&1 || fail "the start for $1: $(cat "$dir/out")"
    cat "$dir/$1".* >"$dir/$1"
}

loaded() {
    grep -q "file=[^ ]*$2.*;  generating link map" "$dir/$1"
}

start plain
grep -q 'generating link map' "$dir/plain" || fail "the loader named no library at all"
for library in libQt6Widgets libqoffscreen; do
    loaded plain "$library" || fail "the start did not load $library, so the list is not the loader's"
done
for library in libsqlite3 libQt6PrintSupport liborvanel_printer; do
    ! loaded plain "$library" || fail "a start without notes loaded $library"
done

# A note on the first verse of the book, where a first start opens.
printf '# תהלים א:א\n\nA note\n' >"$dir/note.md"
"$orvanel" --import-notes "$dir/note.md" >"$dir/out" 2>&1 || fail "import: $(cat "$dir/out")"
start noted
loaded noted libsqlite3 || fail "a start on a chapter with a note did not load SQLite to mark it"
! loaded noted libQt6PrintSupport || fail "a start with notes loaded Qt Print Support"

[ "$failures" -eq 0 ] || exit 1
echo "a start loads no SQLite without notes and no printing support; with a note shown it loads SQLite"
