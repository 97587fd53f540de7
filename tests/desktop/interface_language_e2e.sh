#!/usr/bin/env bash
# The reader under a real X server with the accessibility bus, under a Hebrew locale or under
# LANG=C: the menu bar's menus, the Go To dialog's caption and the Find All dialog's
# check boxes, as a screen reader hears them (interface_language_check.py), in Hebrew and laid out
# from the right, or in English.
# Usage: interface_language_e2e.sh PATH_TO_ORVANEL hebrew|english LANG=...; run it inside its own
# session bus (dbus-run-session).
ORVANEL=$1
session_bus=${DBUS_SESSION_BUS_ADDRESS:?run it inside a session bus of its own: dbus-run-session -- $0}
source "$(dirname "$0")/../e2e/lib.sh"
e2e_start_display
export DBUS_SESSION_BUS_ADDRESS=$session_bus
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset LC_ALL LC_MESSAGES LANGUAGE
check="$(dirname "$0")/interface_language_check.py"

language=$2
setting=$3
mkdir -p "$XDG_CONFIG_HOME/Quillfen"
printf '[Software\\Quillfen\\Orvanel]\n"Lesson"=dword:00000017\n"FontName"="DejaVu Sans"\n' >"$XDG_CONFIG_HOME/Quillfen/Orvanel.ini"
# The locale is the reader's alone.
env "$setting" "$ORVANEL" >"$E2E_DIR/reader.log" 2>&1 &
reader=$!
# Found by its process: the title is the open chapter's, in Hebrew letters.
e2e_wait_until 10 "the reader's window" xdotool search --onlyvisible --pid "$reader"
window=$(xdotool search --onlyvisible --pid "$reader" | head -n 1)
/usr/bin/python3 "$check" "$language" "$window" || e2e_fail "$setting: the interface as a screen reader hears it"
"$ORVANEL" --close || e2e_fail "--close did not reach the reader"
e2e_wait_gone "$reader"
echo "interface language end-to-end, $language: passed"
