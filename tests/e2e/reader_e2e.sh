#!/usr/bin/env bash
# The reader under a real X server: start, move with the keyboard, close from outside, and find
# the new place in the settings; a second start hands over to the running reader, which opens
# its index, and ends.
# Usage: reader_e2e.sh PATH_TO_ORVANEL
ORVANEL=$1
source "$(dirname "$0")/lib.sh"
e2e_start_display

# Start at Psalm 119, long enough to page.
e2e_store_settings '"Lesson"=dword:00000077' '"FontName"="DejaVu Sans"'

e2e_start_reader
reader=$E2E_LAST_PID
window=$(e2e_window Orvanel)
# A tap near the top of the page pages back, which at the first row changes nothing.
e2e_focus "$window" 200 60

second=0
"$ORVANEL" || second=$?
[ "$second" -eq 0 ] || e2e_fail "the second start ended with $second"
[ "$(pgrep -c -f "^$ORVANEL\$")" -eq 1 ] || e2e_fail "not exactly one reader runs"
# The reader was in front, so the second start opened its index; Escape changes nothing.
index=$(e2e_window "Choose Section")
e2e_focus "$index" 5 5
xdotool key Escape
e2e_wait_until 10 "the index to close" e2e_window_gone "Choose Section"
e2e_focus "$window" 200 60

shown=$(e2e_picture "$window")
xdotool key Right          # to Psalm 120
xdotool key Left Left      # back to Psalm 118
xdotool key Next Down      # a page and a row down
# The keys come through the X server and --close through a socket: the page must show them first.
e2e_wait_drawn "$window" "$shown"

e2e_close_reader "$reader"

settings=$(e2e_settings_file)
[ -n "$settings" ] || e2e_fail "no settings were written"
grep -q '"Lesson"=dword:00000076' "$settings" || e2e_fail "Lesson is not 118: $(cat "$settings")"
grep -q '"Flags"=dword:d1140040' "$settings" || e2e_fail "Flags missing: $(cat "$settings")"
position=$(sed -n 's/^"LastPosition"=dword:\([0-9a-f]*\)$/\1/p' "$settings")
[ -n "$position" ] && [ $((16#$position)) -gt 1 ] || e2e_fail "LastPosition did not move: $(cat "$settings")"

if "$ORVANEL" --close 2>/dev/null; then
  e2e_fail "--close with no reader running succeeded"
fi

# The shortcut labels work: Ctrl+Q exits, also with the settings saved.
e2e_start_reader
reader=$E2E_LAST_PID
window=$(e2e_window Orvanel)
e2e_focus "$window" 200 60
xdotool key Right ctrl+q
e2e_wait_gone "$reader"
status=0
wait "$reader" || status=$?
[ "$status" -eq 0 ] || e2e_fail "Ctrl+Q ended the reader with $status"
grep -q '"Lesson"=dword:00000077' "$(e2e_settings_file)" || e2e_fail "Ctrl+Q did not save: $(cat "$(e2e_settings_file)")"
echo "reader end-to-end: passed"
