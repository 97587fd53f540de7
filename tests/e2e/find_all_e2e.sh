#!/usr/bin/env bash
# Find All under a real X server: Ctrl+F opens the dialog beside the reader, a Hebrew word typed
# on the Hebrew keyboard and Return list its places, Down and Return go to the second one, and
# Escape hides the dialog while Ctrl+F brings it back. Where the reader stood is read from the
# settings it writes when it closes.
# Usage: find_all_e2e.sh PATH_TO_ORVANEL
ORVANEL=$1
source "$(dirname "$0")/lib.sh"
e2e_start_display

e2e_store_settings '"Lesson"=dword:00000005' '"FontName"="DejaVu Sans"'

settings_value() {
  sed -n "s/^\"$1\"=dword:\([0-9a-f]*\)\$/\1/p" "$(e2e_settings_file)"
}

e2e_start_reader
reader=$E2E_LAST_PID
window=$(e2e_window Orvanel)
e2e_wait_drawn "$window" ""
e2e_focus "$window" 400 400
xdotool key ctrl+f
dialog=$(e2e_window "Find All")
# בדרכיו stands in Psalms 119 (article 0x77) and 128 (0x80), nowhere else.
setxkbmap il
xdotool type --delay 80 'בדרכיו'
setxkbmap us
before=$(e2e_picture "$dialog")
xdotool key Return
e2e_wait_drawn "$dialog" "$before"
page=$(e2e_picture "$window")
xdotool key Down Return
e2e_wait_drawn "$window" "$page"
e2e_window_shown "Find All" || e2e_fail "choosing a place closed the dialog"
xdotool key Escape
e2e_wait_until 10 "the Find All dialog to hide" e2e_window_gone "Find All"
e2e_focus "$window" 400 400
xdotool key ctrl+f
e2e_wait_until 10 "the Find All dialog to come back" e2e_window_shown "Find All"
e2e_close_reader "$reader"
[ "$(settings_value Lesson)" = 00000080 ] || e2e_fail "not at Psalm 128: $(cat "$(e2e_settings_file)")"
echo "find all end-to-end: passed"
