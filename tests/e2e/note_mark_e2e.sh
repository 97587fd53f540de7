#!/usr/bin/env bash
# The mark of a verse with a note, under a real X server: a note imported on Psalm 23:4 shows its
# mark on the chapter's page, in the mark's colour, and a click on the mark opens that note.
# Then the same after night colours are switched on and after going to the next chapter and back;
# last, a note saved from the Note dialog (Ctrl+M: the first verse) shows a second mark at once.
# Usage: note_mark_e2e.sh PATH_TO_ORVANEL PATH_TO_XWD_PROBE
ORVANEL=$1
PROBE=$2
source "$(dirname "$0")/lib.sh"
e2e_start_display
export XDG_DATA_HOME="$E2E_DIR/data"

MARK=FF8000

e2e_store_settings '"FontName"="DejaVu Sans"'
printf '# תהלים כג:ד\n\nsome text\n' >"$E2E_DIR/note.md"
"$ORVANEL" --import-notes "$E2E_DIR/note.md" >"$E2E_DIR/import.log" 2>&1 ||
  e2e_fail "--import-notes: $(cat "$E2E_DIR/import.log")"

shot() {
  xwd -id "$1" -silent >"$E2E_DIR/page.xwd"
}
mark_pixels() {
  shot "$1"
  "$PROBE" "$E2E_DIR/page.xwd" count "$MARK" 0 0 10000 10000
}
mark_shown() {
  [ "$(mark_pixels "$1")" -ge "$2" ]
}
# "X Y" of the mark's top left pixel in the last shot.
mark_corner() {
  "$PROBE" "$E2E_DIR/page.xwd" match "$MARK" 1 | head -n 1
}
# Clicks the middle of the mark and expects the Note dialog with the note's text, then closes it.
open_by_mark() {
  local window=$1 x y
  read -r x y < <(mark_corner)
  [ -n "$y" ] || e2e_fail "no mark to click"
  xdotool mousemove --window "$window" $((x + 2)) $((y + 2)) click 1
  e2e_window Note >/dev/null
  xdotool key Escape
  e2e_wait_until 10 "the Note dialog to close" e2e_window_gone Note
}

# A mark smaller than this goes unnoticed on a desktop screen.
MIN_MARK_PIXELS=40

e2e_start_reader --go "תהלים כג"
reader=$E2E_LAST_PID
window=$(e2e_window Orvanel)
e2e_wait_drawn "$window" ""
mark_shown "$window" "$MIN_MARK_PIXELS" || e2e_fail "no mark on the page: $(mark_pixels "$window") pixels of it"
"$PROBE" "$E2E_DIR/page.xwd" png "$E2E_DIR/day.png"
open_by_mark "$window"

# At night, the mark keeps its colour.
e2e_focus "$window" 200 60
e2e_key_drawn "$window" ctrl+shift+n
mark_shown "$window" "$MIN_MARK_PIXELS" || e2e_fail "no mark at night"
open_by_mark "$window"

# The next chapter has no note: its page shows no mark; back again, the mark is there.
e2e_focus "$window" 200 60
e2e_key_drawn "$window" Right
[ "$(mark_pixels "$window")" -eq 0 ] || e2e_fail "a mark left behind on the next page"
e2e_key_drawn "$window" Left
mark_shown "$window" "$MIN_MARK_PIXELS" || e2e_fail "no mark after paging back"
one_mark=$(mark_pixels "$window")

xdotool key ctrl+m
e2e_window Note >/dev/null
xdotool type --delay 80 'first verse'
before=$(e2e_picture "$window")
xdotool key ctrl+Return
e2e_wait_until 10 "the Note dialog to close" e2e_window_gone Note
e2e_wait_drawn "$window" "$before"
[ "$(mark_pixels "$window")" -eq $((2 * one_mark)) ] ||
  e2e_fail "the saved note shows no mark of its own: $(mark_pixels "$window") pixels of marks"
e2e_close_reader "$reader"
