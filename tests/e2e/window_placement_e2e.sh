#!/usr/bin/env bash
# The reader under a real X server reopens where it was left: a window resized and moved, closed
# with --close and started again has the same geometry; a stored frame that lies on no screen
# gives the first start's place and size.
# Usage: window_placement_e2e.sh PATH_TO_ORVANEL
ORVANEL=$1
source "$(dirname "$0")/lib.sh"
e2e_start_display

# X, Y, WIDTH and HEIGHT of window $1.
geometry() {
  xdotool getwindowgeometry --shell "$1" | grep -E '^(X|Y|WIDTH|HEIGHT)=' | tr '\n' ' '
}

geometry_is() {
  [ "$(geometry "$1")" = "$2" ]
}

e2e_store_settings '"FontName"="DejaVu Sans"' '"FontSize"=dword:00000010'

e2e_start_reader
reader=$E2E_LAST_PID
window=$(e2e_window Orvanel)
first_start=$(geometry "$window")
# Unmanaged windows (no window manager) take the geometry they are given.
xdotool windowsize "$window" 520 430
xdotool windowmove "$window" 130 90
moved="X=130 Y=90 WIDTH=520 HEIGHT=430 "
e2e_wait_until 5 "the window to take its new geometry" geometry_is "$window" "$moved"
e2e_close_reader "$reader"
settings=$(e2e_settings_file)
grep -q '^"WindowPlacement"="130,90,520,430"$' "$settings" || e2e_fail "no placement stored: $(cat "$settings")"

e2e_start_reader
reader=$E2E_LAST_PID
window=$(e2e_window Orvanel)
e2e_wait_until 5 "the window where it was left" geometry_is "$window" "$moved"
e2e_close_reader "$reader"

# The screen is 800 x 900: this frame lies beyond it.
sed -i 's/^"WindowPlacement"=.*$/"WindowPlacement"="5000,5000,520,430"/' "$settings"
e2e_start_reader
reader=$E2E_LAST_PID
window=$(e2e_window Orvanel)
e2e_wait_until 5 "the first start's geometry" geometry_is "$window" "$first_start"
e2e_close_reader "$reader"
echo "window placement end-to-end: passed"
