#!/usr/bin/env bash
# The reader under a real X server with the accessibility bus, as a screen reader sees it over
# AT-SPI (screen_reader_check.py): the page's text in reading order, and Page Down announced.
# Usage: screen_reader_e2e.sh PATH_TO_ORVANEL; run it inside its own session bus (dbus-run-session).
ORVANEL=$1
# The accessibility bus is found through the session bus, which lib.sh turns away for the other runs.
session_bus=${DBUS_SESSION_BUS_ADDRESS:?run it inside a session bus of its own: dbus-run-session -- $0}
source "$(dirname "$0")/../e2e/lib.sh"
e2e_start_display
export DBUS_SESSION_BUS_ADDRESS=$session_bus
# Qt's bridge speaks whether or not a desktop asked for accessibility.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

mkdir -p "$XDG_CONFIG_HOME/Quillfen"
printf '[Software\\Quillfen\\Orvanel]\n"Lesson"=dword:00000077\n"FontName"="DejaVu Sans"\n' >"$XDG_CONFIG_HOME/Quillfen/Orvanel.ini"

e2e_start_reader
reader=$E2E_LAST_PID
window=$(e2e_window Orvanel)
# A tap near the top gives the window the keyboard (and pages back, which at the first row does nothing).
e2e_focus "$window" 200 60

/usr/bin/python3 "$(dirname "$0")/screen_reader_check.py" || e2e_fail "the screen reader's view: $(cat "$E2E_DIR/reader.log")"
"$ORVANEL" --close || e2e_fail "--close did not reach the reader"
e2e_wait_gone "$reader"
echo "screen reader end-to-end: passed"
