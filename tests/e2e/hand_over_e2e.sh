#!/usr/bin/env bash
# A second start that moves the reader while it asks about a bookmark leaves the answer about
# the bookmark asked about. Other starts reach the running reader whatever stands in their way:
# idle connections in every slot, a fallback folder that another user made first, a runtime
# folder whose path is too long for a socket address. A reader that is there but does not answer
# makes --close and a second start fail with a message; with no private folder at all, the reader
# says so and runs alone.
# Usage: hand_over_e2e.sh PATH_TO_ORVANEL
ORVANEL=$1
source "$(dirname "$0")/lib.sh"
e2e_start_display

ANOTHER_USER=65534
SOCKET_NAME=Orvanel-Orvanel.socket

readers_running() {
  pgrep -c -f "^$ORVANEL\$" || true
}

start_and_show() {
  e2e_start_reader "$@"
  e2e_window Orvanel >/dev/null
}

# A second start finds the reader (pid $1): it ends with status 0, and one reader runs. One that
# did not find it would stay as a reader of its own.
expect_found() {
  local status=0 second
  "$ORVANEL" >"$E2E_DIR/second.log" 2>&1 &
  second=$!
  e2e_wait_until 10 "the second start to end ($2)" e2e_process_gone "$second"
  wait "$second" || status=$?
  [ "$status" -eq 0 ] || e2e_fail "$2: a second start ended with $status: $(cat "$E2E_DIR/second.log")"
  [ "$(readers_running)" -eq 1 ] || e2e_fail "$2: $(readers_running) readers run"
  e2e_close_reader "$1"
}

# Runs the reader's command line ($@) and expects it to fail with a message that contains $1.
expect_refusal() {
  local message=$1 status=0
  shift
  "$ORVANEL" "$@" >"$E2E_DIR/refused.log" 2>&1 || status=$?
  [ "$status" -ne 0 ] || e2e_fail "'orvanel $*' succeeded: $(cat "$E2E_DIR/refused.log")"
  grep -qF "$message" "$E2E_DIR/refused.log" || e2e_fail "'orvanel $*' said: $(cat "$E2E_DIR/refused.log")"
}

# --- A second start with "/today" moves the reader while it asks "Remove Bookmark?" about
# Psalm 5: Yes removes the bookmark of Psalm 5, not of the psalm the reader moved to.
# The reader takes today's date from its own environment: 1 Tishri, whose portion is Psalm 1.
e2e_store_settings '"FontName"="DejaVu Sans"' '"Lesson"=dword:00000005' '"Bookmarks"=hex:05,00,00,00'
ORVANEL_TODAY=2024-10-03 start_and_show
reader=$E2E_LAST_PID
window=$(e2e_find_window Orvanel)
e2e_focus "$window" 200 300
xdotool key alt+g b
box=$(e2e_window Bookmark)
"$ORVANEL" /today || e2e_fail "the start with /today failed"
e2e_focus "$box" 5 5
xdotool key alt+y
e2e_wait_until 10 "the bookmark box to close" e2e_window_gone Bookmark
e2e_close_reader "$reader"
grep -q '^"Lesson"=dword:00000001$' "$(e2e_settings_file)" || e2e_fail "/today did not move the reader: $(cat "$(e2e_settings_file)")"
grep -q '^"Bookmarks"=hex:00,00$' "$(e2e_settings_file)" || e2e_fail "the bookmark asked about stayed: $(cat "$(e2e_settings_file)")"
e2e_store_settings '"FontName"="DejaVu Sans"'

# --- Sixteen connections that never send a line fill every slot; --close still closes the reader.
start_and_show
reader=$E2E_LAST_PID
python3 - "$XDG_RUNTIME_DIR/$SOCKET_NAME" "$E2E_DIR/held" <<'PY' &
import socket, sys, time
held = []
for _ in range(16):
    s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    s.connect(sys.argv[1])
    held.append(s)
open(sys.argv[2], 'w').close()
time.sleep(120)
PY
idle=$!
e2e_wait_until 10 "the idle connections" test -e "$E2E_DIR/held"
e2e_close_reader "$reader"
kill "$idle"
wait "$idle" || true

# --- Something listens at the name but never takes a connection: --close and a second start fail
# and say so.
python3 - "$XDG_RUNTIME_DIR/$SOCKET_NAME" "$E2E_DIR/listening" <<'PY' &
import socket, sys, time
s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
s.bind(sys.argv[1])
s.listen(4)
open(sys.argv[2], 'w').close()
time.sleep(120)
PY
silent=$!
e2e_wait_until 10 "the silent listener" test -e "$E2E_DIR/listening"
expect_refusal "the running reader does not answer" --close
expect_refusal "the running reader does not answer"
[ "$(readers_running)" -eq 0 ] || e2e_fail "a start became a reader beside a silent one"
kill "$silent"
wait "$silent" || true
rm -f "$XDG_RUNTIME_DIR/$SOCKET_NAME"

# --- No runtime folder, and the fallback in the temporary folder made by another user first: the
# starts meet in the cache folder.
unset XDG_RUNTIME_DIR
export XDG_CACHE_HOME="$E2E_DIR/cache"
chmod 711 "$E2E_DIR"
chmod 1777 "$TMPDIR"
setpriv --reuid=$ANOTHER_USER --regid=$ANOTHER_USER --clear-groups mkdir -m 700 "$TMPDIR/orvanel-$(id -u)"
start_and_show
expect_found "$E2E_LAST_PID" "with the fallback taken"
[ ! -e "$TMPDIR/orvanel-$(id -u)/$SOCKET_NAME" ] || e2e_fail "a socket went into the other user's folder"

# --- Neither folder is private: the reader says so and runs alone; --close says why it cannot
# reach it.
mkdir -p "$XDG_CACHE_HOME/orvanel"
chmod 777 "$XDG_CACHE_HOME/orvanel"
start_and_show
reader=$E2E_LAST_PID
grep -qF "no private channel" "$E2E_DIR/reader.log" || e2e_fail "the reader did not say: $(cat "$E2E_DIR/reader.log")"
expect_refusal "a running reader cannot be reached: " --close
kill "$reader"
wait "$reader" || true

# --- A runtime folder whose path is 150 bytes long.
long="$E2E_DIR/runtime-long"
long="$long/$(printf 'r%.0s' $(seq 1 $((149 - ${#long}))))"
mkdir -p -m 700 "$long"
[ "${#long}" -eq 150 ] || e2e_fail "the long path has ${#long} bytes"
export XDG_RUNTIME_DIR="$long"
start_and_show
[ -S "$long/$SOCKET_NAME" ] || e2e_fail "no socket in the long runtime folder: $(cat "$E2E_DIR/reader.log")"
expect_found "$E2E_LAST_PID" "with a long runtime path"

echo "hand-over end-to-end: passed"
