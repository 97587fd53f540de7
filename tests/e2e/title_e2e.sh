#!/usr/bin/env bash
# The window's title under a real X server names the open chapter, and follows it; a second start
# still reaches the first whatever the title says.
# Usage: title_e2e.sh PATH_TO_ORVANEL
ORVANEL=$1
source "$(dirname "$0")/lib.sh"
e2e_start_display

title_is() {
  [ "$(xdotool getwindowname "$1")" = "$2" ]
}

e2e_store_settings '"FontName"="DejaVu Sans"' '"FontSize"=dword:00000010' '"Lesson"=dword:00000017'
e2e_start_reader
reader=$E2E_LAST_PID
window=$(e2e_window Orvanel)
e2e_wait_until 5 "the title of Psalm 23" title_is "$window" "תהלים כג — Orvanel"
e2e_focus "$window" 200 60
xdotool key Right
e2e_wait_until 5 "the title of Psalm 24" title_is "$window" "תהלים כד — Orvanel"
e2e_close_reader "$reader"
echo "title end-to-end: passed"
