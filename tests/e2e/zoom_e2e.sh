#!/usr/bin/env bash
# Zoom under a real X server: Ctrl+plus and Ctrl+= enlarge the page, Ctrl+minus shrinks it, and
# the size the reader ends with is the FontSize it stores; the size chosen in the font dialog is
# kept beside it.
# Usage: zoom_e2e.sh PATH_TO_ORVANEL
ORVANEL=$1
source "$(dirname "$0")/lib.sh"
e2e_start_display

stored_size() {
  sed -n 's/^"FontSize"=dword:\([0-9a-f]*\)$/\1/p' "$(e2e_settings_file)"
}

# Starts the reader over FontSize 16, sends keys $@ one at a time, each seen drawn, and closes it.
zoom_with() {
  e2e_store_settings '"FontName"="DejaVu Sans"' '"FontSize"=dword:00000010'
  e2e_start_reader
  local reader=$E2E_LAST_PID window before
  window=$(e2e_window Orvanel)
  e2e_focus "$window" 200 60
  for key in "$@"; do
    before=$(e2e_picture "$window")
    xdotool key "$key"
    e2e_wait_drawn "$window" "$before"
  done
  e2e_close_reader "$reader"
}

zoom_with ctrl+plus
size=$((16#$(stored_size)))
[ "$size" -gt 16 ] || e2e_fail "Ctrl+plus stored FontSize $size: $(cat "$(e2e_settings_file)")"
grep -q '^"ChosenFontSize"=dword:00000010$' "$(e2e_settings_file)" ||
  e2e_fail "the chosen size is not kept: $(cat "$(e2e_settings_file)")"

zoom_with ctrl+equal ctrl+equal
[ $((16#$(stored_size))) -gt "$size" ] || e2e_fail "Ctrl+= twice stored FontSize $(stored_size)"

zoom_with ctrl+minus
[ $((16#$(stored_size))) -lt 16 ] || e2e_fail "Ctrl+minus stored FontSize $(stored_size)"
echo "zoom end-to-end: passed"
