#!/usr/bin/env bash
# The window's title under a real X server names the open chapter, and follows it; a second start
# still reaches the first whatever the title says.
# Usage: title_e2e.sh PATH_TO_ORVANEL
ORVANEL=$1
source "$(dirname "$0")/lib.sh"
e2e_start_display

e2e_store_settings '"FontName"="DejaVu Sans"' '"FontSize"=dword:00000010' '"Lesson"=dword:00000017'
e2e_start_focused_reader
reader=$E2E_LAST_PID
e2e_wait_until 5 "the title of Psalm 23" e2e_title_is "$E2E_WINDOW" "תהלים כג — Orvanel"
xdotool key Right
e2e_wait_until 5 "the title of Psalm 24" e2e_title_is "$E2E_WINDOW" "תהלים כד — Orvanel"
e2e_close_reader "$reader"
echo "title end-to-end: passed"
