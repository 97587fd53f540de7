#!/usr/bin/env bash
# The reader under a real X server with the accessibility bus, once under a Hebrew locale and once
# under LANG=C: the menu bar's menus and items, and the Go To dialog's caption, as a screen reader
# hears them (interface_language_check.py), in Hebrew and laid out from the right, or in English.
# Usage: interface_language_e2e.sh PATH_TO_ORVANEL; run it inside its own session bus (dbus-run-session).
ORVANEL=$1
session_bus=${DBUS_SESSION_BUS_ADDRESS:?run it inside a session bus of its own: dbus-run-session -- $0}
source "$(dirname "$0")/../e2e/lib.sh"
e2e_start_display
export DBUS_SESSION_BUS_ADDRESS=$session_bus
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset LC_ALL LC_MESSAGES LANGUAGE
check="$(dirname "$0")/interface_language_check.py"

for case in "hebrew LANG=he_IL.UTF-8" "english LANG=C"; do
  set -- $case
  language=$1
  rm -rf "$XDG_CONFIG_HOME/Quillfen"
  mkdir -p "$XDG_CONFIG_HOME/Quillfen"
  printf '[Software\\Quillfen\\Orvanel]\n"Lesson"=dword:00000017\n"FontName"="DejaVu Sans"\n' >"$XDG_CONFIG_HOME/Quillfen/Orvanel.ini"
  # The locale is the reader's alone.
  env "$2" "$ORVANEL" >"$E2E_DIR/reader.log" 2>&1 &
  reader=$!
  # Found by its process: the title is the open chapter's, in Hebrew letters.
  e2e_wait_until 10 "the reader's window" xdotool search --onlyvisible --pid "$reader"
  window=$(xdotool search --onlyvisible --pid "$reader" | head -n 1)
  /usr/bin/python3 "$check" "$language" || e2e_fail "$2: the menus as a screen reader hears them"
  xdotool key Escape
  e2e_focus "$window" 200 200
  xdotool key ctrl+g
  /usr/bin/python3 "$check" "$language" dialog || e2e_fail "$2: the Go To dialog's caption"
  xdotool key Escape
  "$ORVANEL" --close || e2e_fail "--close did not reach the reader"
  e2e_wait_gone "$reader"
done
echo "interface language end-to-end: passed"
