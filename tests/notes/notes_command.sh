#!/bin/sh
# orvanel --export-notes and --import-notes on a notes database in a temporary data folder: a
# Markdown file read in and written out again comes back byte for byte, a second import adds
# nothing, and every argument, file or database they cannot use ends with status 2 and leaves
# the database as it was. No display is offered: the commands need none.
# Usage: notes_command.sh ORVANEL AWKWARD_MD
set -u
orvanel=$1
fixture=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
export XDG_DATA_HOME="$dir/data"
database="$XDG_DATA_HOME/Quillfen/Orvanel/notes.sqlite"

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# Nothing there yet: an export writes no note and makes no database.
"$orvanel" --export-notes "$dir/empty.md" >"$dir/out" 2>&1 || fail "export with no database: $(cat "$dir/out")"
[ -f "$dir/empty.md" ] && [ ! -s "$dir/empty.md" ] || fail "export with no database did not write an empty file"
[ ! -e "$database" ] || fail "an export made a database"

notes=$(grep -c '^# ' "$fixture")
"$orvanel" --import-notes "$fixture" >"$dir/out" 2>&1 || fail "import: $(cat "$dir/out")"
[ "$(cat "$dir/out")" = "$notes notes added, 0 already there" ] || fail "import said: $(cat "$dir/out")"
"$orvanel" --export-notes "$dir/back.md" >"$dir/out" 2>&1 || fail "export: $(cat "$dir/out")"
cmp -s "$fixture" "$dir/back.md" || fail "the export differs from what was imported: $(diff "$fixture" "$dir/back.md")"
"$orvanel" --import-notes "$dir/back.md" >"$dir/out" 2>&1 || fail "second import: $(cat "$dir/out")"
[ "$(cat "$dir/out")" = "0 notes added, $notes already there" ] || fail "second import said: $(cat "$dir/out")"
"$orvanel" --export-notes "$dir/notes.HTML" >/dev/null 2>&1 || fail "HTML export"
grep -q '<html lang="he" dir="rtl">' "$dir/notes.HTML" || fail "the HTML export is not right to left"
grep -q '<h2>שיר השירים ב:א</h2>' "$dir/notes.HTML" || fail "the HTML export lacks a place heading"

printf '# תהלים כג:א\n\nfine\n\n# תהלים כג:ז\n\nPsalm 23 has six verses\n' >"$dir/bad.md"
printf '<p>html</p>\n' >"$dir/in.html"
cp "$database" "$dir/before"
# arguments after orvanel | what the message must hold
while IFS='|' read -r args says; do
    # shellcheck disable=SC2086 # the table's arguments are split on purpose
    eval "set -- $args"
    "$orvanel" "$@" >"$dir/out" 2>"$dir/err"
    status=$?
    [ "$status" -eq 2 ] || fail "$args: exit status $status, not 2"
    grep -q -- "$says" "$dir/err" || fail "$args: the message '$(cat "$dir/err")' does not say '$says'"
    cmp -s "$database" "$dir/before" || fail "$args: the database changed"
done <<'CASES'
--export-notes|takes one file
--export-notes a.md b.md|takes one file
--export-notes "$dir/notes.txt"|must end in .md
--import-notes "$dir/in.html"|imported from Markdown
--import-notes "$dir/missing.md"|cannot be read
--import-notes "$dir/bad.md"|line 5
--export-notes "$dir/no/such/folder/x.md"|no/such/folder
CASES

# A database it cannot read is reported and left byte for byte.
export XDG_DATA_HOME="$dir/damaged"
mkdir -p "$XDG_DATA_HOME/Quillfen/Orvanel"
printf 'not a database at all, but somebody'"'"'s file\n' >"$XDG_DATA_HOME/Quillfen/Orvanel/notes.sqlite"
cp "$XDG_DATA_HOME/Quillfen/Orvanel/notes.sqlite" "$dir/damaged-before"
for option in --export-notes --import-notes; do
    "$orvanel" "$option" "$fixture" >"$dir/out" 2>"$dir/err"
    status=$?
    [ "$status" -eq 2 ] || fail "$option on a damaged database: exit status $status"
    grep -q "notes.sqlite is not a notes database" "$dir/err" || fail "$option on a damaged database said: $(cat "$dir/err")"
    cmp -s "$XDG_DATA_HOME/Quillfen/Orvanel/notes.sqlite" "$dir/damaged-before" || fail "$option changed a damaged database"
done

[ "$failures" -eq 0 ] || exit 1
echo "notes commands: all cases passed"
