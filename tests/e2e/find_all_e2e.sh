#!/usr/bin/env bash
# Find All under a real X server: Ctrl+F opens the dialog beside the reader (on its left, where
# there is room), a Hebrew word typed on the Hebrew keyboard and Return list its places, Down and
# Return go to the second one, and Escape hides the dialog while Ctrl+F brings it back. Where the
# reader stood is read from the settings it writes when it closes.
# Usage: find_all_e2e.sh PATH_TO_ORVANEL
ORVANEL=$1
source "$(dirname "$0")/lib.sh"
e2e_start_display

e2e_store_settings '"Lesson"=dword:00000005' '"FontName"="DejaVu Sans"'

# The frame of window $1 as LEFT TOP RIGHT BOTTOM.
frame() {
  xdotool getwindowgeometry --shell "$1" |
    awk -F= '{ v[$1] = $2 } END { print v["X"], v["Y"], v["X"] + v["WIDTH"], v["Y"] + v["HEIGHT"] }'
}

frame_is() {
  [ "$(frame "$1")" = "$2" ]
}

e2e_start_shown_reader
reader=$E2E_LAST_PID
window=$E2E_WINDOW
# A narrow reader on the right of the screen leaves room on its left, where the dialog goes.
# Unmanaged windows (no window manager) take the geometry they are given.
xdotool windowsize "$window" 320 600
xdotool windowmove "$window" 470 60
e2e_wait_until 5 "the reader to move" frame_is "$window" "470 60 790 660"
e2e_wait_drawn "$window" ""
e2e_focus "$window" 200 300
xdotool key ctrl+f
dialog=$(e2e_window "Find All")
read -r left top right bottom <<<"$(frame "$dialog")"
[ "$right" -le 470 ] && [ "$left" -ge 0 ] && [ "$top" -eq 60 ] ||
  e2e_fail "the dialog is not on the reader's left: $left $top $right $bottom"
# בדרכיו stands in Psalms 119 (article 0x77) and 128 (0x80), nowhere else.
e2e_type_hebrew 'בדרכיו'
e2e_key_drawn "$dialog" Return
e2e_key_drawn "$window" Down Return
e2e_window_shown "Find All" || e2e_fail "choosing a place closed the dialog"
xdotool key Escape
e2e_wait_until 10 "the Find All dialog to hide" e2e_window_gone "Find All"
e2e_focus "$window" 200 300
xdotool key ctrl+f
e2e_wait_until 10 "the Find All dialog to come back" e2e_window_shown "Find All"
e2e_close_reader "$reader"
[ "$(e2e_settings_value Lesson)" = 00000080 ] || e2e_fail "not at Psalm 128: $(cat "$(e2e_settings_file)")"
echo "find all end-to-end: passed"
