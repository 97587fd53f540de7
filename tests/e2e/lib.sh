# Shared steps of the end-to-end tests: a private X server, a private config folder, the reader's
# main window found by name, and a cleanup that leaves nothing running.
# Use: source it, then e2e_start_display; every test sets ORVANEL to the reader's path.

set -euo pipefail

e2e_fail() {
  echo "FAIL: $*" >&2
  if [ -s "${E2E_DIR:-}/reader.log" ]; then
    echo "--- the last reader's output:" >&2
    cat "$E2E_DIR/reader.log" >&2
  fi
  if [ -n "${E2E_XVFB_PID:-}" ] && ! kill -0 "$E2E_XVFB_PID" 2>/dev/null; then
    echo "--- the X server has ended:" >&2
    cat "$E2E_DIR/xvfb.log" >&2
  fi
  exit 1
}

e2e_cleanup() {
  # Only processes this script started and has not reaped yet: a number it already waited for
  # may belong to another program by now (process numbers wrap around quickly on a busy machine).
  local running
  running=$(jobs -p)
  if [ -n "$running" ]; then
    kill $running 2>/dev/null || true
  fi
  if [ -n "${E2E_DIR:-}" ]; then
    rm -rf "$E2E_DIR"
  fi
}

# Waits until a command succeeds, polling; fails with the description after $1 seconds.
# Use: e2e_wait_until SECONDS "what is awaited" COMMAND [ARGUMENTS...]
e2e_wait_until() {
  local seconds=$1 what=$2
  shift 2
  local tries
  for tries in $(seq 1 $((seconds * 10))); do
    if "$@" >/dev/null 2>&1; then
      return 0
    fi
    sleep 0.1
  done
  e2e_fail "waited $seconds s for $what"
}

# An X server on a display it picks itself (-displayfd: no race with other runs), and an empty
# config folder for the reader's settings.
e2e_start_display() {
  trap e2e_cleanup EXIT
  E2E_DIR=$(mktemp -d)
  export XDG_CONFIG_HOME="$E2E_DIR/config"
  export XDG_RUNTIME_DIR="$E2E_DIR/runtime"
  export TMPDIR="$E2E_DIR/tmp"
  mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" "$TMPDIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  unset QT_QPA_PLATFORM
  # No session bus: the reader needs none, and the bus thread of Qt's would hold buffers past the
  # leak check that a sanitized reader runs at exit, whose status the tests check.
  export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/bus
  # The server writes its display number once it accepts connections.
  # -noreset: with no client left between two readers, the server would reset, and a reader
  # connecting just then would find no display.
  Xvfb -displayfd 3 -screen 0 800x900x24 -nolisten tcp -noreset 3>"$E2E_DIR/display" >"$E2E_DIR/xvfb.log" 2>&1 &
  E2E_XVFB_PID=$!
  e2e_wait_until 10 "the X server" test -s "$E2E_DIR/display"
  export DISPLAY=":$(tr -d '[:space:]' <"$E2E_DIR/display")"
}

# The settings file the reader writes under XDG_CONFIG_HOME.
e2e_settings_file() {
  find "$XDG_CONFIG_HOME" -name '*.ini' | head -n 1
}

# Starts the reader in the background with the given arguments.
e2e_start_reader() {
  "$ORVANEL" "$@" >"$E2E_DIR/reader.log" 2>&1 &
  E2E_LAST_PID=$!
}

# Starts the reader as e2e_start_reader does and waits for its window: E2E_WINDOW.
e2e_start_shown_reader() {
  e2e_start_reader "$@"
  E2E_WINDOW=$(e2e_window Orvanel)
}

# The same, and gives the window the keyboard with a click near its top, clear of the page.
e2e_start_focused_reader() {
  e2e_start_shown_reader "$@"
  e2e_focus "$E2E_WINDOW" 200 60
}

# The same, once its page is drawn and still, and gives it the keyboard with a click on the page.
e2e_start_drawn_reader() {
  e2e_start_shown_reader "$@"
  e2e_wait_drawn "$E2E_WINDOW" ""
  e2e_focus "$E2E_WINDOW" 400 400
}

# Runs the reader with the arguments until it shows its window, then closes it from outside.
e2e_run_and_close() {
  e2e_start_shown_reader "$@"
  e2e_close_reader "$E2E_LAST_PID"
}

# Whether window $1 is named $2 (the reader names the chapter open).
e2e_title_is() {
  [ "$(xdotool getwindowname "$1")" = "$2" ]
}

# The visible window whose name is exactly $1, or ends in " — $1" (the reader names the open
# chapter before its own name), if there is one. The search fails now and then while other
# windows come and go (one vanishes under it), or ends on a closed pipe when more than one window
# matches: neither is the caller's failure.
e2e_find_window() {
  { xdotool search --onlyvisible --name "^(.* — )?$1\$" 2>/dev/null || true; } | head -n 1
}

e2e_window_shown() {
  [ -n "$(e2e_find_window "$1")" ]
}

e2e_window_gone() {
  ! e2e_window_shown "$1"
}

# The visible window whose name is exactly $1; waits for it.
e2e_window() {
  local seconds=10 tries found
  for tries in $(seq 1 $((seconds * 10))); do
    found=$(e2e_find_window "$1")
    if [ -n "$found" ]; then
      echo "$found"
      return 0
    fi
    sleep 0.1
  done
  e2e_fail "waited $seconds s for a window named $1"
}

e2e_has_focus() {
  [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]
}

# Gives window $1 the keyboard: without a window manager a click is what activates it.
e2e_focus() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
  e2e_wait_until 5 "the keyboard focus on window $1" e2e_has_focus "$1"
}

e2e_process_gone() {
  ! kill -0 "$1" 2>/dev/null
}

# A fingerprint of what window $1 shows.
e2e_picture() {
  xwd -silent -id "$1" | md5sum
}

e2e_picture_differs() {
  [ "$(e2e_picture "$1")" != "$2" ]
}

e2e_picture_still() {
  local first
  first=$(e2e_picture "$1")
  sleep 0.2
  [ "$(e2e_picture "$1")" = "$first" ]
}

# Waits until window $1 shows something other than picture $2 and has stopped changing: the
# keys sent before have been handled and drawn.
e2e_wait_drawn() {
  e2e_wait_until 10 "window $1 to change" e2e_picture_differs "$1" "$2"
  e2e_wait_until 10 "window $1 to settle" e2e_picture_still "$1"
}

# Presses the keys $2... and waits until window $1 has drawn what they changed.
e2e_key_drawn() {
  local window=$1 before
  shift
  before=$(e2e_picture "$window")
  xdotool key "$@"
  e2e_wait_drawn "$window" "$before"
}

# Types $1 on the Hebrew keyboard layout, as a user of it would, then goes back to the US one.
e2e_type_hebrew() {
  setxkbmap il
  xdotool type --delay 80 "$1"
  setxkbmap us
}

# Waits until process $1 has ended; fails after a few seconds.
e2e_wait_gone() {
  e2e_wait_until 10 "process $1 to end" e2e_process_gone "$1"
}

# Waits for process $1 to end by itself and checks that it ended with status 0.
e2e_expect_clean_end() {
  e2e_wait_gone "$1"
  local status=0
  wait "$1" || status=$?
  [ "$status" -eq 0 ] || e2e_fail "the reader ended with $status: $(cat "$E2E_DIR/reader.log")"
}

# The dword $1 of the reader's settings file in its eight hex digits; empty when it has none.
e2e_settings_value() {
  sed -n "s/^\"$1\"=dword:\([0-9a-f]*\)\$/\1/p" "$(e2e_settings_file)"
}

# Writes the reader's settings file with these lines under the reader's own key.
e2e_store_settings() {
  mkdir -p "$XDG_CONFIG_HOME/Quillfen"
  {
    printf '[Software\\Quillfen\\Orvanel]\n'
    printf '%s\n' "$@"
  } >"$XDG_CONFIG_HOME/Quillfen/Orvanel.ini"
}

# Closes the running reader (pid $1) from outside and checks that it ended with status 0.
e2e_close_reader() {
  "$ORVANEL" --close || e2e_fail "--close did not reach the reader"
  e2e_expect_clean_end "$1"
}
