#!/usr/bin/env bash
# Stored letter bases at the edges of their 32 bits, in the real reader under a real X server:
# the page is drawn, the last key of the search dialog's keyboard picture is clicked and searched
# for, and the reader ends cleanly (a sanitized reader ends otherwise on arithmetic that overflows).
# A base whose letters are not all 16-bit units is read, and written back, as the default.
# Usage: letter_base_e2e.sh PATH_TO_ORVANEL PATH_TO_XWD_PROBE
ORVANEL=$1
PROBE=$2
source "$(dirname "$0")/lib.sh"
e2e_start_display

# The picture's last key: the leftmost of its third row of nine.
KEY_WIDTH=17
KEY_HEIGHT=25
LAST_KEY_X=$(( KEY_WIDTH / 2 ))
LAST_KEY_Y=$(( 2 * KEY_HEIGHT + KEY_HEIGHT / 2 ))

# How many visible windows are called "Orvanel": the reader (its title ends in the name) and its
# dialog.
orvanel_windows() {
  xdotool search --onlyvisible --name '^(.* — )?Orvanel$' 2>/dev/null | wc -l
}
windows_are() {
  [ "$(orvanel_windows)" -eq "$1" ]
}

# stored value, then the value the reader holds and writes back
cases=(
  7fffffff:000005d0
  7fffffe5:000005d0
  80000000:000005d0
  ffffffff:000005d0
  0000ffe6:000005d0
  0000ffe5:0000ffe5
  000005d0:000005d0
  000000e0:000000e0
)
for c in "${cases[@]}"; do
  stored=${c%%:*}
  held=${c#*:}
  e2e_store_settings '"Lesson"=dword:00000001' '"FontName"="DejaVu Sans"' '"FontSize"=dword:00000014' \
    "\"FontAsciiBase\"=dword:$stored"
  e2e_start_reader
  reader=$E2E_LAST_PID
  window=$(e2e_window Orvanel)
  e2e_focus "$window" 200 60
  xdotool key alt+F3
  e2e_wait_until 10 "the search dialog with base $stored" windows_are 2
  dialog=$(xdotool search --onlyvisible --name '^Orvanel$' | grep -v "^$window\$" | head -n 1)
  e2e_wait_until 10 "the search dialog to be drawn" e2e_picture_still "$dialog"
  xwd -id "$dialog" -silent >"$E2E_DIR/dialog.xwd"
  # The picture's top grid line is the one black run exactly as long as the picture is wide.
  read -r picture_x picture_y < <("$PROBE" "$E2E_DIR/dialog.xwd" run 000000 154)
  [ -n "${picture_x:-}" ] || e2e_fail "no keyboard picture in the search dialog with base $stored"
  before=$(e2e_picture "$dialog")
  xdotool mousemove --window "$dialog" $(( picture_x + LAST_KEY_X )) $(( picture_y + LAST_KEY_Y )) click 1
  e2e_wait_drawn "$dialog" "$before"
  # Found: the dialog closes and no "Not Found!" comes up.
  xdotool key Return
  e2e_wait_until 10 "the search for the last letter with base $stored" windows_are 1
  e2e_close_reader "$reader"
  settings=$(e2e_settings_file)
  grep -qix "\"FontAsciiBase\"=dword:$held" "$settings" ||
    e2e_fail "stored $stored, the reader wrote back: $(grep -i FontAsciiBase "$settings")"
  grep -qi '^"SearchString"=hex:7b,00$' "$settings" ||
    e2e_fail "stored $stored, the last key searched for: $(grep -i SearchString "$settings")"
done
echo "letter base end-to-end: passed"
