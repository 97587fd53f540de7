#!/usr/bin/env bash
# The reader as an unlucky or hostile user meets it: it ends with status 0 after every kind of
# message box, stays single when started ten times at once, ignores what others plant at the old
# socket name, refuses malformed requests while it goes on answering, and survives stored values
# at the edges of their 32 bits (run under the sanitizers in the sanitized build).
# Usage: hardening_e2e.sh PATH_TO_ORVANEL
ORVANEL=$1
source "$(dirname "$0")/lib.sh"
e2e_start_display

FONT='"FontName"="DejaVu Sans"'
SOCKET="$XDG_RUNTIME_DIR/Orvanel-Orvanel.socket"

readers_running() {
  pgrep -c -f "^$ORVANEL\$" || true
}

# Sends raw bytes (Python escapes allowed, "*N" at the end repeats the text N times) to the
# reader's socket and prints what comes back before it closes the connection or a second passes.
ask_raw() {
  python3 - "$SOCKET" "$1" "${2:-1}" <<'PY'
import socket, sys
s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
s.connect(sys.argv[1])
s.settimeout(1.0)
got = b''
try:
    s.sendall(sys.argv[2].encode().decode('unicode_escape').encode('latin-1') * int(sys.argv[3]))
    while True:
        part = s.recv(4096)
        if not part:
            got += b'<EOF>'
            break
        got += part
except socket.timeout:
    pass
except (ConnectionResetError, BrokenPipeError):
    got += b'<EOF>'
print(got.decode('latin-1').replace('\n', '|'))
PY
}

# Starts the reader and waits for its window; E2E_LAST_PID is the reader.
start_and_show() {
  e2e_start_reader "$@"
  e2e_window Orvanel >/dev/null
}

# --- A "Remove Bookmark?" box answered Yes, then Ctrl+Q: status 0, the bookmark gone.
e2e_store_settings "$FONT" '"Lesson"=dword:00000017'
start_and_show
reader=$E2E_LAST_PID
window=$(e2e_find_window Orvanel)
e2e_focus "$window" 200 60
xdotool key alt+g b
e2e_focus "$window" 200 60
xdotool key alt+g b
box=$(e2e_window Bookmark)
e2e_focus "$box" 5 5
xdotool key alt+y
e2e_wait_until 10 "the bookmark box to close" e2e_window_gone Bookmark
e2e_focus "$window" 200 60
xdotool key ctrl+q
e2e_expect_clean_end "$reader"
grep -q '^"Bookmarks"=hex:00,00$' "$(e2e_settings_file)" || e2e_fail "the bookmark stayed: $(cat "$(e2e_settings_file)")"

# --- "Resource not found" at start-up: the reader is reachable while the box is up. A second
# start leaves it alone and ends; --close ends it with status 0.
e2e_store_settings "$FONT" '"Lesson"=dword:000000ca'
e2e_start_reader
reader=$E2E_LAST_PID
e2e_window Error >/dev/null
second=0
"$ORVANEL" || second=$?
[ "$second" -eq 0 ] || e2e_fail "a second start during the box ended with $second"
[ "$(readers_running)" -eq 1 ] || e2e_fail "not exactly one reader runs during the box"
e2e_close_reader "$reader"

# --- The same box answered, then Ctrl+Q: the window opened with an empty page, status 0.
e2e_start_reader
reader=$E2E_LAST_PID
box=$(e2e_window Error)
e2e_focus "$box" 5 5
xdotool key Return
window=$(e2e_window Orvanel)
e2e_focus "$window" 200 60
xdotool key ctrl+q
e2e_expect_clean_end "$reader"

# --- --close while the first-start font dialog is open.
e2e_store_settings '"Lesson"=dword:00000001'
e2e_start_reader
reader=$E2E_LAST_PID
e2e_window "Choose Font" >/dev/null
e2e_close_reader "$reader"

# --- Ten starts at once: exactly one reader stays, every other start ends with status 0.
e2e_store_settings "$FONT"
pids=()
for _ in $(seq 1 10); do
  "$ORVANEL" >>"$E2E_DIR/starts.log" 2>&1 &
  pids+=($!)
done
e2e_window Orvanel >/dev/null
ended=0
staying=""
for pid in "${pids[@]}"; do
  for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    staying="$staying $pid"
    continue
  fi
  status=0
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || e2e_fail "a start ended with $status: $(cat "$E2E_DIR/starts.log")"
  ended=$((ended + 1))
done
[ "$ended" -eq 9 ] || e2e_fail "$ended of ten starts ended; staying:$staying"
[ "$(readers_running)" -eq 1 ] || e2e_fail "$(readers_running) readers run"

# --- Malformed requests are refused, an over-long line ends its connection, and the reader goes
# on answering.
[ "$(ask_raw 'hello\n')" = "?|" ] || e2e_fail "an unknown request was not refused"
[ "$(ask_raw 'send 71 4096\nsend 2 0\n')" = "?|?|" ] || e2e_fail "a raw message was not refused"
answer=$(ask_raw x 2000)
[ "$answer" = "<EOF>" ] || e2e_fail "an over-long line was answered: $answer"
answer=$(ask_raw 'relation\n')
[[ "$answer" =~ ^[012]\|$ ]] || e2e_fail "the reader stopped answering: $answer"
staying=${staying# }
e2e_close_reader "$staying"

# --- What others plant at the old socket name in /tmp, and a stale socket of a crashed reader in
# our own folder, change nothing.
old_name="/tmp/Orvanel-Orvanel-$(id -u)"
if [ ! -e "$old_name" ]; then
  python3 -c 'import socket,sys; s=socket.socket(socket.AF_UNIX); s.bind(sys.argv[1])' "$old_name"
  trap 'rm -f "$old_name"; e2e_cleanup' EXIT
  if [ "$(id -u)" -eq 0 ]; then
    chown 65534 "$old_name"
  fi
fi
[ ! -e "$SOCKET" ] || e2e_fail "a reader left its socket behind"
python3 -c 'import socket,sys; s=socket.socket(socket.AF_UNIX); s.bind(sys.argv[1])' "$SOCKET"
start_and_show
reader=$E2E_LAST_PID
"$ORVANEL" || e2e_fail "a second start failed beside planted sockets"
[ "$(readers_running)" -eq 1 ] || e2e_fail "not exactly one reader beside planted sockets"
e2e_close_reader "$reader"

# --- Two requests for the index at once (two starts that both found the reader in front): one
# dialog opens, and --close still ends the reader cleanly.
e2e_store_settings "$FONT"
start_and_show
reader=$E2E_LAST_PID
e2e_focus "$(e2e_find_window Orvanel)" 200 60
[ "$(ask_raw 'send 273 119\nsend 273 119\n')" = "0|0|" ] || e2e_fail "the index requests were not taken"
index=$(e2e_window "Choose Section")
e2e_wait_until 10 "the index to be drawn" e2e_picture_still "$index"
shown=$(xdotool search --onlyvisible --name '^Choose Section$' | wc -l)
[ "$shown" -eq 1 ] || e2e_fail "$shown index dialogs are open"
e2e_close_reader "$reader"

# --- Stored values at the edges: the reader starts, draws and ends with status 0. Lessons the
# book has not show "Resource not found", during which --close must still reach it.
edge_case() {
  local box=$1
  shift
  e2e_store_settings "$FONT" "$@"
  e2e_start_reader
  local pid=$E2E_LAST_PID
  if [ "$box" = box ]; then
    e2e_window Error >/dev/null
  else
    e2e_window Orvanel >/dev/null
  fi
  e2e_close_reader "$pid"
}
edge_case window '"FontSize"=dword:7fffffff'
edge_case window '"FontSize"=dword:80000000'
edge_case window '"FontSize"=dword:ffffffee'
edge_case window '"LastPosition"=dword:ffffffff' '"Lesson"=dword:00000077'
edge_case window '"Lesson"=dword:00000000'
edge_case window '"Lesson"=dword:000000c9'
edge_case box '"Lesson"=dword:000000ca'
edge_case box '"Lesson"=dword:0000ffff'
edge_case box '"Lesson"="abc"'
e2e_store_settings "$FONT"
mkdir -p "$XDG_CONFIG_HOME/Quillfen"
printf '[Software\\Quillfen]\n"SurroundingGutter"=dword:7fffffff\n' >>"$XDG_CONFIG_HOME/Quillfen/Orvanel.ini"
start_and_show
e2e_close_reader "$E2E_LAST_PID"

echo "hardening end-to-end: passed"
