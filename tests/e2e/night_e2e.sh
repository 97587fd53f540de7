#!/usr/bin/env bash
# Night colours under a real X server: Ctrl+Shift+N darkens the page, the reader stores NightMode
# as it closes and opens at night the next time; the same keys bring the day back. Without a
# stored value (the first start, on Xvfb's light palette) the page opens by day.
# Usage: night_e2e.sh PATH_TO_ORVANEL PATH_TO_XWD_PROBE
ORVANEL=$1
PROBE=$2
source "$(dirname "$0")/lib.sh"
e2e_start_display

NIGHT_GROUND=1B1D21

night_mode() {
  sed -n 's/^"NightMode"=dword:\([0-9a-f]*\)$/\1/p' "$(e2e_settings_file)"
}

# Pixels of the night page's ground in the window.
night_pixels() {
  xwd -id "$1" -silent >"$E2E_DIR/page.xwd"
  "$PROBE" "$E2E_DIR/page.xwd" count "$NIGHT_GROUND" 0 0 10000 10000
}
at_night() {
  [ "$(night_pixels "$1")" -gt 10000 ]
}
by_day() {
  [ "$(night_pixels "$1")" -eq 0 ]
}

# Starts the reader, waits for the page in the colours named ($1: at_night or by_day), presses
# Ctrl+Shift+N, waits for the other colours ($2) and closes it.
switch_colours() {
  e2e_start_reader
  local reader=$E2E_LAST_PID window
  window=$(e2e_window Orvanel)
  e2e_wait_until 10 "the page $1" "$1" "$window"
  e2e_focus "$window" 200 60
  xdotool key ctrl+shift+n
  e2e_wait_until 10 "the page $2 after Ctrl+Shift+N" "$2" "$window"
  e2e_close_reader "$reader"
}

e2e_store_settings '"FontName"="DejaVu Sans"'
switch_colours by_day at_night
[ "$(night_mode)" = 00000001 ] || e2e_fail "night: NightMode is not 1: $(cat "$(e2e_settings_file)")"

switch_colours at_night by_day
[ "$(night_mode)" = 00000000 ] || e2e_fail "day: NightMode is not 0: $(cat "$(e2e_settings_file)")"
echo "night end-to-end: passed"
