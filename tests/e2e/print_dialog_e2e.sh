#!/usr/bin/env bash
# Ctrl+P under a real X server opens the desktop's print dialog over the reader, captioned in the
# interface's language (Qt's own Hebrew under a Hebrew locale); Escape closes it without printing,
# and the reader goes on.
# Usage: print_dialog_e2e.sh PATH_TO_ORVANEL LANG=... CAPTION
ORVANEL=$1
setting=$2
caption=$3
source "$(dirname "$0")/lib.sh"
e2e_start_display
unset LC_ALL LC_MESSAGES LANGUAGE
# A font stored: the first start would open the font dialog over the page.
e2e_store_settings '"FontName"="DejaVu Sans"'

# The reader's visible windows other than its main window: the dialog over it. (A search by name
# finds no window of a Hebrew caption, so the caption is read and compared.)
dialog_window() {
  { xdotool search --onlyvisible --pid "$reader" 2>/dev/null || true; } | grep -vx "$window" | head -n 1
}
dialog_shown() { [ -n "$(dialog_window)" ]; }
dialog_gone() { ! dialog_shown; }

# Opens the print dialog with Ctrl+P on the focused reader and closes it with Escape.
open_and_cancel() {
  xdotool key ctrl+p
  e2e_wait_until 10 "a dialog over the reader" dialog_shown
  local dialog
  dialog=$(dialog_window)
  [ "$(xdotool getwindowname "$dialog")" = "$caption" ] ||
    e2e_fail "the dialog is captioned \"$(xdotool getwindowname "$dialog")\", not \"$caption\""
  # A modal dialog takes the keyboard as it opens.
  e2e_wait_until 5 "the keyboard focus on the print dialog" e2e_has_focus "$dialog"
  xdotool key Escape
  e2e_wait_until 5 "the print dialog to close" dialog_gone
  kill -0 "$reader" 2>/dev/null || e2e_fail "the reader ended with the print dialog"
}

# The locale is the reader's alone.
env "$setting" "$ORVANEL" >"$E2E_DIR/reader.log" 2>&1 &
reader=$!
# Found by its process: the title is the open chapter's, in Hebrew letters.
e2e_wait_until 10 "the reader's window" xdotool search --onlyvisible --pid "$reader"
window=$(xdotool search --onlyvisible --pid "$reader" | head -n 1)
e2e_focus "$window" 200 60

open_and_cancel
# Nothing was printed to a file anywhere the reader may write.
[ -z "$(find "$E2E_DIR" -name '*.pdf' -o -name '*.ps')" ] || e2e_fail "a cancelled print wrote a file"
# The reader still answers: Ctrl+P brings the dialog back.
e2e_focus "$window" 200 60
open_and_cancel

e2e_close_reader "$reader"
echo "print dialog end-to-end ($setting): passed"
