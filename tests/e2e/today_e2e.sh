#!/usr/bin/env bash
# "/today" under a real X server, on days fixed through ORVANEL_TODAY: the reader opens at the
# first psalm of the day's portion (on 26 Kislev, inside Psalm 119), a second start with
# "/today" or Ctrl+T moves the running reader there, and a start without it opens where the
# reader closed. Either shows the day's banner (its yellow ground at the page's bottom) until a key
# or its time is up.
# Usage: today_e2e.sh PATH_TO_ORVANEL PATH_TO_XWD_PROBE
ORVANEL=$1
PROBE=$2
source "$(dirname "$0")/lib.sh"
e2e_start_display

e2e_store_settings '"Lesson"=dword:00000005' '"LastPosition"=dword:00000003' '"FontName"="DejaVu Sans"'

# The banner's yellow in the lower half of the window.
banner_pixels() {
  xwd -id "$1" -silent >"$E2E_DIR/page.xwd"
  local height
  height=$(xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: [0-9]*x\([0-9]*\).*/\1/p')
  "$PROBE" "$E2E_DIR/page.xwd" count FFFF00 0 $(( height / 2 )) 10000 $(( height / 2 ))
}
has_banner() {
  [ "$(banner_pixels "$1")" -gt 200 ]
}
has_no_banner() {
  [ "$(banner_pixels "$1")" -eq 0 ]
}

# 26 Kislev 5785: Psalm 119 from verse 97, which is not on the psalm's first page.
ORVANEL_TODAY=2024-12-27 e2e_run_and_close /Today
[ "$(e2e_settings_value Lesson)" = 00000077 ] || e2e_fail "26 Kislev: Lesson is not 119: $(cat "$(e2e_settings_file)")"
position=$(e2e_settings_value LastPosition)
[ -n "$position" ] && [ $((16#$position)) -gt 20 ] || e2e_fail "26 Kislev: not at verse 97: $(cat "$(e2e_settings_file)")"

# The start with "/today" shows the banner, and its time takes it away.
ORVANEL_TODAY=2024-12-27 e2e_start_shown_reader /today
reader=$E2E_LAST_PID
e2e_wait_until 10 "the day's banner" has_banner "$E2E_WINDOW"
e2e_wait_until 15 "the day's banner to go by itself" has_no_banner "$E2E_WINDOW"
e2e_close_reader "$reader"

# 29 Tevet 5785, the last day of a month of 29 days: Psalm 140, from its top.
ORVANEL_TODAY=2025-01-29 e2e_run_and_close /today
[ "$(e2e_settings_value Lesson)" = 0000008c ] || e2e_fail "29 Tevet: Lesson is not 140: $(cat "$(e2e_settings_file)")"
[ "$(e2e_settings_value LastPosition)" = 00000000 ] || e2e_fail "29 Tevet: not at the top: $(cat "$(e2e_settings_file)")"

# Without the word the day is not looked at: the reader opens where it closed.
ORVANEL_TODAY=2024-10-03 e2e_run_and_close
[ "$(e2e_settings_value Lesson)" = 0000008c ] || e2e_fail "without /today: Lesson moved: $(cat "$(e2e_settings_file)")"

# A reader running on 1 Tishri 5785; a second start with "/today" sends it to Psalm 1.
ORVANEL_TODAY=2024-10-03 e2e_start_shown_reader
reader=$E2E_LAST_PID
window=$E2E_WINDOW
e2e_wait_drawn "$window" ""
shown=$(e2e_picture "$window")
second=0
"$ORVANEL" /TODAY || second=$?
[ "$second" -eq 0 ] || e2e_fail "the second start ended with $second"
[ "$(pgrep -c -f "^$ORVANEL\$")" -eq 1 ] || e2e_fail "not exactly one reader runs"
e2e_wait_drawn "$window" "$shown"
e2e_close_reader "$reader"
[ "$(e2e_settings_value Lesson)" = 00000001 ] || e2e_fail "after the hand-over: Lesson is not 1: $(cat "$(e2e_settings_file)")"
[ "$(e2e_settings_value LastPosition)" = 00000000 ] || e2e_fail "after the hand-over: not at the top: $(cat "$(e2e_settings_file)")"
# Ctrl+T on 29 Tevet in a reader opened at Psalm 1: Psalm 140, from its top, as "/today" goes.
ORVANEL_TODAY=2025-01-29 e2e_start_focused_reader
reader=$E2E_LAST_PID
xdotool key ctrl+t
e2e_wait_until 5 "Psalm 140 to open" e2e_title_is "$E2E_WINDOW" "תהלים קמ — Orvanel"
e2e_wait_until 5 "the day's banner after Ctrl+T" has_banner "$E2E_WINDOW"
# Up on the first row moves nothing, but as a key it takes the banner away.
xdotool key Up
e2e_wait_until 3 "the day's banner to go with a key" has_no_banner "$E2E_WINDOW"
e2e_close_reader "$reader"
[ "$(e2e_settings_value Lesson)" = 0000008c ] || e2e_fail "Ctrl+T: Lesson is not 140: $(cat "$(e2e_settings_file)")"
[ "$(e2e_settings_value LastPosition)" = 00000000 ] || e2e_fail "Ctrl+T: not at the top: $(cat "$(e2e_settings_file)")"
echo "today end-to-end: passed"
