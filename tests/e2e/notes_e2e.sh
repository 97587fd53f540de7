#!/usr/bin/env bash
# Notes under a real X server: Ctrl+M on Psalm 23 opens "Note" for its first verse, a note typed
# in Hebrew and Latin over two lines is saved by Ctrl+Enter (OK), the reader is killed at once
# (kill -9), and --export-notes shows the note under the verse's place; Ctrl+M opens it again,
# and the notes list (Ctrl+Shift+M) goes to it. Then a notes file that
# is not a database: the reader says so once, goes on without notes, and leaves the file as it
# was.
# Usage: notes_e2e.sh PATH_TO_ORVANEL
ORVANEL=$1
source "$(dirname "$0")/lib.sh"
e2e_start_display
export XDG_DATA_HOME="$E2E_DIR/data"
notes_file="$XDG_DATA_HOME/Quillfen/Orvanel/notes.sqlite"

e2e_store_settings '"FontName"="DejaVu Sans"'

e2e_start_drawn_reader --go "תהלים כג"
reader=$E2E_LAST_PID
window=$E2E_WINDOW
xdotool key ctrl+m
e2e_window Note >/dev/null
setxkbmap il
xdotool type --delay 80 'יהוה רעי'
setxkbmap us
xdotool key Return
xdotool type --delay 80 'my shepherd'
xdotool key ctrl+Return
e2e_wait_until 10 "the Note dialog to close" e2e_window_gone Note
kill -9 "$reader"
e2e_wait_gone "$reader"
wait "$reader" 2>/dev/null || true

"$ORVANEL" --export-notes "$E2E_DIR/notes.md" >"$E2E_DIR/export.log" 2>&1 ||
  e2e_fail "--export-notes after the kill: $(cat "$E2E_DIR/export.log")"
expected=$(printf '# תהלים כג:א\n\nיהוה רעי\\\nmy shepherd\n')
[ "$(cat "$E2E_DIR/notes.md")" = "$expected" ] ||
  e2e_fail "the export after the kill is not the note typed: $(cat "$E2E_DIR/notes.md")"

# Ctrl+M on the same verse opens that note again, with its text.
e2e_start_drawn_reader --go "תהלים כג"
reader=$E2E_LAST_PID
window=$E2E_WINDOW
xdotool key ctrl+m
dialog=$(e2e_window Note)
xdotool key ctrl+End
xdotool type --delay 80 ' too'
xdotool key ctrl+Return
e2e_wait_until 10 "the Note dialog to close" e2e_window_gone Note
e2e_close_reader "$reader"
"$ORVANEL" --export-notes "$E2E_DIR/notes.md" >/dev/null 2>&1 || e2e_fail "the second export"
[ "$(cat "$E2E_DIR/notes.md")" = "${expected} too" ] ||
  e2e_fail "the note was not opened again and edited: $(cat "$E2E_DIR/notes.md")"

# Ctrl+Shift+M from Proverbs 3 lists the note; Return goes to Psalm 23 (article 23, 0x17).
e2e_start_drawn_reader --go "משלי ג"
reader=$E2E_LAST_PID
window=$E2E_WINDOW
xdotool key ctrl+shift+m
e2e_window Notes >/dev/null
xdotool type --delay 80 'shep'
xdotool key Return
e2e_wait_until 10 "the Notes dialog to close" e2e_window_gone Notes
e2e_close_reader "$reader"
grep -q '^"Lesson"=dword:00000017$' "$(e2e_settings_file)" ||
  e2e_fail "Return in the notes list did not go to Psalm 23: $(cat "$(e2e_settings_file)")"

# A notes file the reader cannot take: said once, the file left as it was.
printf 'these are not notes\n' >"$notes_file"
rm -f "$notes_file-wal" "$notes_file-shm"
cp "$notes_file" "$E2E_DIR/damaged"
e2e_start_drawn_reader --go "תהלים כג"
reader=$E2E_LAST_PID
window=$E2E_WINDOW
xdotool key ctrl+m
e2e_window Notes >/dev/null
xdotool key Return
e2e_wait_until 10 "the message to close" e2e_window_gone Notes
e2e_focus "$window" 400 400
xdotool key ctrl+m
# Keys are handled in order: once Go To has opened, Ctrl+M has been handled, and a message box it
# had opened would have taken Ctrl+G.
xdotool key ctrl+g
e2e_window "Go To" >/dev/null
e2e_window_gone Notes || e2e_fail "the damaged notes file was reported twice"
e2e_window_gone Note || e2e_fail "a note opened without a database"
xdotool key Escape
e2e_wait_until 10 "the Go To dialog to close" e2e_window_gone "Go To"
e2e_close_reader "$reader"
cmp -s "$notes_file" "$E2E_DIR/damaged" || e2e_fail "the damaged notes file was changed"
echo "notes end-to-end: passed"
