#!/usr/bin/env bash
# The search under a real X server: Alt+F3 opens the search dialog, a word clicked on the
# keyboard picture is found in Psalm 23 with the heading banner over the bottom of the page, F3
# goes on to the next psalm that holds it, a pattern found nowhere says "Not Found!", and the
# last pattern is stored for the next run.
# Usage: search_e2e.sh PATH_TO_ORVANEL PATH_TO_XWD_PROBE
ORVANEL=$1
PROBE=$2
source "$(dirname "$0")/lib.sh"
e2e_start_display

e2e_store_settings '"Lesson"=dword:00000001' '"FontName"="DejaVu Sans"' '"FontSize"=dword:00000014'

# The picture's keys, numbered from the top-right key, right to left, top row first.
KEY_WIDTH=17
KEY_HEIGHT=25
key_x() { echo $(( (8 - ($1 - 1) % 9) * KEY_WIDTH + KEY_WIDTH / 2 )); }
key_y() { echo $(( ($1 - 1) / 9 * KEY_HEIGHT + KEY_HEIGHT / 2 )); }

# How many visible windows are called "Orvanel": the reader (its title ends in the name), its
# dialog, a message box.
orvanel_windows() {
  xdotool search --onlyvisible --name '^(.* — )?Orvanel$' 2>/dev/null | wc -l
}
wait_windows() {
  for _ in $(seq 1 100); do
    [ "$(orvanel_windows)" -eq "$1" ] && return 0
    sleep 0.1
  done
  e2e_fail "expected $1 windows called Orvanel, found $(orvanel_windows)"
}

# The heading banner's yellow in the lower half of the reader's window.
banner_pixels() {
  xwd -id "$window" -silent >"$E2E_DIR/page.xwd"
  local height
  height=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: [0-9]*x\([0-9]*\).*/\1/p')
  "$PROBE" "$E2E_DIR/page.xwd" count FFFF00 0 $(( height / 2 )) 10000 $(( height / 2 ))
}

has_banner() {
  [ "$(banner_pixels)" -gt 200 ]
}

e2e_start_reader
reader=$E2E_LAST_PID
window=$(e2e_window Orvanel)
e2e_focus "$window" 200 60
[ "$(banner_pixels)" -eq 0 ] || e2e_fail "a banner before any search"

# A pattern found nowhere, typed on the computer's keyboard: "Not Found!" over the dialog, which
# stays open until Escape.
xdotool key alt+F3
wait_windows 2
dialog=$(xdotool search --onlyvisible --name '^Orvanel$' | grep -v "^$window\$" | head -n 1)
e2e_focus "$dialog" 5 5
xdotool type --delay 50 '?'
xdotool key Return
wait_windows 3
xdotool key Return
wait_windows 2
xdotool key Escape
wait_windows 1

# The word clicked on the picture replaces the old pattern, which the dialog shows selected.
e2e_focus "$window" 200 60
xdotool key alt+F3
wait_windows 2
dialog=$(xdotool search --onlyvisible --name '^Orvanel$' | grep -v "^$window\$" | head -n 1)
e2e_wait_until 10 "the search dialog to be drawn" e2e_picture_still "$dialog"
xwd -id "$dialog" -silent >"$E2E_DIR/dialog.xwd"
# The picture's top grid line is the one black run exactly as long as the picture is wide.
read -r picture_x picture_y < <("$PROBE" "$E2E_DIR/dialog.xwd" run 000000 154)
[ -n "${picture_x:-}" ] || e2e_fail "no keyboard picture in the search dialog"

# דשא in reading order: dalet (key 4), shin (key 26), alef (key 1); only Psalms 23, 37 and
# Proverbs 27 hold it.
for key in 4 26 1; do
  before=$(e2e_picture "$dialog")
  xdotool mousemove --window "$dialog" $(( picture_x + $(key_x "$key") )) $(( picture_y + $(key_y "$key") )) click 1
  e2e_wait_drawn "$dialog" "$before"
done
xdotool key Return
wait_windows 1
e2e_wait_until 10 "the banner after the search" has_banner
e2e_wait_until 10 "the page to settle" e2e_picture_still "$window"

# F3 goes on to the next psalm that holds the word; its banner comes with it.
e2e_focus "$window" 200 60
before=$(e2e_picture "$window")
xdotool key F3
e2e_wait_drawn "$window" "$before"
has_banner || e2e_fail "no banner after F3: $(banner_pixels) yellow pixels"

e2e_close_reader "$reader"
settings=$(e2e_settings_file)
grep -q '"Lesson"=dword:00000025' "$settings" || e2e_fail "F3 did not go on to Psalm 37: $(cat "$settings")"
grep -q '^"SearchString"=hex:61,7a,64,00$' "$settings" || e2e_fail "the pattern was not kept: $(cat "$settings")"
echo "search end-to-end: passed"
