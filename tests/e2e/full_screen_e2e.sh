#!/usr/bin/env bash
# Full screen under a real X server: F11 covers the screen and the maker's "FullScreen" follows at
# exit; the next start opens full, and F11 there gives the window its frame back and stores 0.
# Usage: full_screen_e2e.sh PATH_TO_ORVANEL
ORVANEL=$1
source "$(dirname "$0")/lib.sh"
e2e_start_display

screen_size() {
  xdotool getdisplaygeometry | tr ' ' 'x'
}

window_size_is() {
  [ "$(xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: \([0-9x]*\).*/\1/p')" = "$2" ]
}

window_size_is_not() {
  ! window_size_is "$1" "$2"
}

# The value as stored under the maker's key, or nothing.
stored_full_screen() {
  awk '/^\[/ { maker = ($0 == "[Software\\Quillfen]") } maker && /^"FullScreen"=/' "$(e2e_settings_file)"
}

e2e_store_settings '"FontName"="DejaVu Sans"' '"FontSize"=dword:00000010'
e2e_start_shown_reader
reader=$E2E_LAST_PID
window=$E2E_WINDOW
screen=$(screen_size)
window_size_is_not "$window" "$screen" || e2e_fail "the first window already covers the screen"
e2e_focus "$window" 200 60
xdotool key F11
e2e_wait_until 5 "the window to cover the screen" window_size_is "$window" "$screen"
e2e_close_reader "$reader"
[ "$(stored_full_screen)" = '"FullScreen"=dword:00000001' ] ||
  e2e_fail "F11 stored no FullScreen: $(cat "$(e2e_settings_file)")"

e2e_start_shown_reader
reader=$E2E_LAST_PID
window=$E2E_WINDOW
e2e_wait_until 5 "the window to open full" window_size_is "$window" "$screen"
e2e_focus "$window" 200 60
xdotool key F11
e2e_wait_until 5 "the window to leave full screen" window_size_is_not "$window" "$screen"
e2e_close_reader "$reader"
[ "$(stored_full_screen)" = '"FullScreen"=dword:00000000' ] ||
  e2e_fail "F11 again did not store FullScreen 0: $(cat "$(e2e_settings_file)")"
echo "full screen end-to-end: passed"
