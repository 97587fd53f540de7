#!/usr/bin/env bash
# Going to a place under a real X server: "--go" opens the reader at a verse (its row on top) or a
# chapter (from its top), a second start with "--go" moves the running reader, a place that cannot
# be read exits 2 with the reason and starts nothing, and Ctrl+G with a typed Hebrew place moves
# the reader while an unreadable one leaves the dialog open. Where the reader stood is read from
# the settings it writes when it closes.
# Usage: go_to_e2e.sh PATH_TO_ORVANEL
ORVANEL=$1
source "$(dirname "$0")/lib.sh"
e2e_start_display

e2e_store_settings '"Lesson"=dword:00000005' '"LastPosition"=dword:00000003' '"FontName"="DejaVu Sans"'

expect_place() {
  local label=$1 lesson=$2 position=$3
  [ "$(e2e_settings_value Lesson)" = "$lesson" ] || e2e_fail "$label: Lesson is not $lesson: $(cat "$(e2e_settings_file)")"
  local got
  got=$(e2e_settings_value LastPosition)
  case $position in
  top) [ "$got" = 00000000 ] || e2e_fail "$label: not at the chapter's top: LastPosition $got" ;;
  inside) [ -n "$got" ] && [ $((16#$got)) -gt 0 ] || e2e_fail "$label: still at the chapter's top" ;;
  esac
}

# Proverbs is articles 151 to 181: chapter 3 is article 153 (0x99).
e2e_run_and_close --go "משלי ג ה"
expect_place "--go משלי ג ה" 00000099 inside
verse5=$(e2e_settings_value LastPosition)
e2e_run_and_close --go Prov 3:5
[ "$(e2e_settings_value LastPosition)" = "$verse5" ] || e2e_fail "Prov 3:5 and משלי ג ה are not the same row"
e2e_run_and_close --go "משלי ג"
expect_place "--go משלי ג" 00000099 top

# A place that cannot be read starts nothing, whether or not a reader runs.
status=0
"$ORVANEL" --go "משלי לב" 2>"$E2E_DIR/go.err" || status=$?
[ "$status" -eq 2 ] || e2e_fail "--go משלי לב exited with $status"
grep -q "משלי has 31 chapters" "$E2E_DIR/go.err" || e2e_fail "--go משלי לב said: $(cat "$E2E_DIR/go.err")"
e2e_window_gone Orvanel || e2e_fail "a reader started for a bad place"

# A running reader is sent to Psalm 119:97 by a second start.
e2e_start_shown_reader
reader=$E2E_LAST_PID
window=$E2E_WINDOW
e2e_wait_drawn "$window" ""
shown=$(e2e_picture "$window")
status=0
"$ORVANEL" --go "Ps 119:97" || status=$?
[ "$status" -eq 0 ] || e2e_fail "the second start with --go ended with $status"
status=0
"$ORVANEL" --go "Genesis 1" 2>"$E2E_DIR/go.err" || status=$?
[ "$status" -eq 2 ] || e2e_fail "--go Genesis 1 to a running reader exited with $status"
grep -q "unknown book: Genesis" "$E2E_DIR/go.err" || e2e_fail "--go Genesis 1 said: $(cat "$E2E_DIR/go.err")"
[ "$(pgrep -c -f "^$ORVANEL\$")" -eq 1 ] || e2e_fail "not exactly one reader runs"
e2e_wait_drawn "$window" "$shown"
e2e_close_reader "$reader"
expect_place "--go Ps 119:97 handed over" 00000077 inside

# Ctrl+Shift+F opens the font dialog; Ctrl+G: a bad place keeps the dialog open with its text, a
# good one goes there.
e2e_start_drawn_reader
reader=$E2E_LAST_PID
window=$E2E_WINDOW
# The font dialog's shortcut is Ctrl+Shift+F now: Ctrl+F belongs to finding.
xdotool key ctrl+shift+f
e2e_window "Choose Font" >/dev/null
xdotool key Escape
e2e_wait_until 10 "the font dialog to close" e2e_window_gone "Choose Font"
# With no window manager nobody hands the keyboard back.
e2e_focus "$window" 400 400
xdotool key ctrl+g
dialog=$(e2e_window "Go To")
e2e_type_hebrew 'משלי לב'
e2e_key_drawn "$dialog" Return
e2e_window_shown "Go To" || e2e_fail "the dialog closed on a bad place"
xdotool key ctrl+a
e2e_type_hebrew 'משלי ג ה'
xdotool key Return
e2e_wait_until 10 "the Go To dialog to close" e2e_window_gone "Go To"
e2e_close_reader "$reader"
expect_place "Ctrl+G משלי ג ה" 00000099 inside
[ "$(e2e_settings_value LastPosition)" = "$verse5" ] || e2e_fail "Ctrl+G משלי ג ה is not the row --go gives"
echo "go to end-to-end: passed"
