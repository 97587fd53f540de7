# Shared steps of the end-to-end tests: a private X server, a private config folder, the reader's
# main window found by name, and a cleanup that leaves nothing running.
# Use: source it, then e2e_start_display; every test sets ORVANEL to the reader's path.

set -euo pipefail

e2e_fail() {
  echo "FAIL: $*" >&2
  exit 1
}

e2e_cleanup() {
  if [ -n "${E2E_READER_PIDS:-}" ]; then
    kill $E2E_READER_PIDS 2>/dev/null || true
  fi
  if [ -n "${E2E_XVFB_PID:-}" ]; then
    kill "$E2E_XVFB_PID" 2>/dev/null || true
  fi
  if [ -n "${E2E_DIR:-}" ]; then
    rm -rf "$E2E_DIR"
  fi
}

# A free display, its X server, and an empty config folder for the reader's settings.
e2e_start_display() {
  trap e2e_cleanup EXIT
  E2E_DIR=$(mktemp -d)
  export XDG_CONFIG_HOME="$E2E_DIR/config"
  export XDG_RUNTIME_DIR="$E2E_DIR/runtime"
  mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  unset QT_QPA_PLATFORM
  # No session bus: the reader needs none, and the bus thread of Qt's would hold buffers past the
  # leak check that a sanitized reader runs at exit, whose status the tests check.
  export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/bus
  local display
  for display in $(seq 90 140); do
    if [ ! -e "/tmp/.X11-unix/X$display" ] && [ ! -e "/tmp/.X$display-lock" ]; then
      Xvfb ":$display" -screen 0 800x900x24 -nolisten tcp >/dev/null 2>&1 &
      E2E_XVFB_PID=$!
      export DISPLAY=":$display"
      local tries
      for tries in $(seq 1 50); do
        if xdpyinfo >/dev/null 2>&1; then
          return 0
        fi
        sleep 0.1
      done
      kill "$E2E_XVFB_PID" 2>/dev/null || true
    fi
  done
  e2e_fail "no X server could be started"
}

# The settings file the reader writes under XDG_CONFIG_HOME.
e2e_settings_file() {
  find "$XDG_CONFIG_HOME" -name '*.ini' | head -n 1
}

# Starts the reader in the background with the given arguments.
e2e_start_reader() {
  "$ORVANEL" "$@" >"$E2E_DIR/reader.log" 2>&1 &
  E2E_READER_PIDS="${E2E_READER_PIDS:-} $!"
  E2E_LAST_PID=$!
}

# The visible window whose name is exactly $1; waits for it.
e2e_window() {
  local id
  for _ in $(seq 1 100); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  e2e_fail "no window named $1"
}

# Gives the window the keyboard: without a window manager a click is what activates it.
e2e_focus() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
  sleep 0.3
}

# Waits until process $1 has ended; fails after a few seconds.
e2e_wait_gone() {
  for _ in $(seq 1 100); do
    if ! kill -0 "$1" 2>/dev/null; then
      return 0
    fi
    sleep 0.1
  done
  e2e_fail "process $1 is still running"
}

# Closes the running reader (pid $1) from outside and checks that it ended with status 0.
e2e_close_reader() {
  "$ORVANEL" --close || e2e_fail "--close did not reach the reader"
  e2e_wait_gone "$1"
  local status=0
  wait "$1" || status=$?
  [ "$status" -eq 0 ] || e2e_fail "the reader ended with $status: $(cat "$E2E_DIR/reader.log")"
}
