#!/usr/bin/env bash
# The first start under a real X server: with no font stored the font dialog comes up over the
# shown reader; a face and a size picked with the keyboard and Enter go to the page, and the
# settings written at exit hold them.
# Usage: font_dialog_e2e.sh PATH_TO_ORVANEL
ORVANEL=$1
source "$(dirname "$0")/lib.sh"
e2e_start_display

e2e_start_reader
reader=$E2E_LAST_PID
e2e_window Orvanel >/dev/null
dialog=$(e2e_window "Choose Font")

# A click on the face list's first row gives the dialog the keyboard; typing picks by name.
e2e_focus "$dialog" 40 45
# One X stream carries the keys, so they arrive in the order typed.
xdotool type --delay 50 "David CLM"
xdotool key Tab
xdotool type --delay 50 "24"
xdotool key Return
e2e_wait_until 5 "the font dialog to close" e2e_window_gone "Choose Font"
kill -0 "$reader" 2>/dev/null || e2e_fail "the reader ended with the dialog: $(cat "$E2E_DIR/reader.log")"

e2e_close_reader "$reader"

settings=$(e2e_settings_file)
[ -n "$settings" ] || e2e_fail "no settings were written"
grep -q '^"FontName"="David CLM"$' "$settings" || e2e_fail "FontName is not David CLM: $(cat "$settings")"
grep -q '^"FontSize"=dword:00000018$' "$settings" || e2e_fail "FontSize is not 24: $(cat "$settings")"
grep -q '^"FontAsciiBase"=dword:000005d0$' "$settings" || e2e_fail "FontAsciiBase is not 1488: $(cat "$settings")"

# With a font stored, the next start goes straight to the page.
e2e_start_reader
reader=$E2E_LAST_PID
window=$(e2e_window Orvanel)
# The dialog would come up over the page at once; once the page is drawn and still, it had its
# chance.
e2e_wait_drawn "$window" ""
if e2e_window_shown "Choose Font"; then
  e2e_fail "the font dialog came up with a font stored"
fi
e2e_close_reader "$reader"
echo "font dialog end-to-end: passed"
