#!/usr/bin/env bash
# The reader's dialogs under a real X server with the accessibility bus, as a screen reader sees
# them over AT-SPI (dialogs_screen_reader_check.py), driven by the keyboard alone.
# Usage: dialogs_screen_reader_e2e.sh PATH_TO_ORVANEL; run it inside its own session bus.
ORVANEL=$1
session_bus=${DBUS_SESSION_BUS_ADDRESS:?run it inside a session bus of its own: dbus-run-session -- $0}
source "$(dirname "$0")/../e2e/lib.sh"
e2e_start_display
export DBUS_SESSION_BUS_ADDRESS=$session_bus
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# Psalm 41 ends the first book of Psalms.
e2e_store_settings '"Lesson"=dword:00000029' '"FontName"="DejaVu Sans"'
e2e_start_reader
reader=$E2E_LAST_PID
window=$(e2e_window Orvanel)
e2e_focus "$window" 200 60

/usr/bin/python3 "$(dirname "$0")/dialogs_screen_reader_check.py" "$window" || e2e_fail "the screen reader's view of the dialogs"
e2e_close_reader "$reader"
echo "dialogs screen reader end-to-end: passed"
