#!/usr/bin/env bash
# Find All over the notes under a real X server: a note on Psalm 23 holds a word the book does not
# have; in Find All the word finds nothing until "Search notes too" is ticked (Alt+N), which lists
# the note again at once; Tab to the list and Return go to the note's chapter, and the box is
# kept in the settings.
# Usage: find_all_notes_e2e.sh PATH_TO_ORVANEL
ORVANEL=$1
source "$(dirname "$0")/lib.sh"
e2e_start_display
export XDG_DATA_HOME="$E2E_DIR/data"

word='זקזוק'
printf '# תהלים כג:ד\n\nגם כי אלך %s\n' "$word" >"$E2E_DIR/note.md"
"$ORVANEL" --import-notes "$E2E_DIR/note.md" >"$E2E_DIR/import.log" 2>&1 ||
  e2e_fail "the note was not imported: $(cat "$E2E_DIR/import.log")"
[ -z "$("$ORVANEL" --find "$word")" ] || e2e_fail "the book has the word: the note would not be listed first"

e2e_store_settings '"FontName"="DejaVu Sans"'
e2e_start_drawn_reader --go "משלי ג"
reader=$E2E_LAST_PID
window=$E2E_WINDOW
xdotool key ctrl+f
dialog=$(e2e_window "Find All")
e2e_type_hebrew "$word"
e2e_key_drawn "$dialog" Return
e2e_key_drawn "$dialog" alt+n
xdotool key Tab
e2e_key_drawn "$window" Return
e2e_close_reader "$reader"
# Psalm 23 is article 23 (0x17).
[ "$(e2e_settings_value Lesson)" = 00000017 ] ||
  e2e_fail "Return on the note did not go to Psalm 23: $(cat "$(e2e_settings_file)")"
[ "$(e2e_settings_value FindAllNotes)" = 00000001 ] || e2e_fail "the box was not kept"
echo "find all notes end-to-end: passed"
