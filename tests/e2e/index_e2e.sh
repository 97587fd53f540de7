#!/usr/bin/env bash
# "Choose Section" under a real X server: Ctrl+D opens the index at the path to the chapter being
# read; clicks open Proverbs, then its first run of chapters, then choose chapter 3; the reader
# goes there, and after --close the settings hold it (Lesson 153).
# Usage: index_e2e.sh PATH_TO_ORVANEL PATH_TO_XWD_PROBE
ORVANEL=$1
PROBE=$2
source "$(dirname "$0")/lib.sh"
e2e_start_display

e2e_store_settings '"Lesson"=dword:00000001' '"FontName"="DejaVu Sans"' '"FontSize"=dword:00000014'

# The index pictures, black on white: a closed group, an open group, a chapter.
CLOSED=(111111111 100000001 100010001 100010001 101111101 100010001 100010001 100000001 111111111)
OPEN=(111111111 100000001 100000001 100000001 101111101 100000001 100000001 100000001 111111111)
PAGE=(011111000 010000100 010000010 010111010 010000010 010111010 010000010 010111010 011111110)

# "X Y" of every picture of that kind in the dialog, top to bottom.
pictures() {
  xwd -id "$dialog" -silent >"$E2E_DIR/dialog.xwd"
  "$PROBE" "$E2E_DIR/dialog.xwd" match 000000 "$@"
}
chapters_drawn() {
  [ -n "$(pictures "${PAGE[@]}")" ]
}
click_picture() {
  local before
  before=$(e2e_picture "$dialog")
  xdotool mousemove --window "$dialog" $(( $1 + 4 )) $(( $2 + 4 )) click 1
  e2e_wait_drawn "$dialog" "$before"
}

e2e_start_reader
reader=$E2E_LAST_PID
window=$(e2e_window Orvanel)
e2e_focus "$window" 200 60

xdotool key ctrl+d
dialog=$(e2e_window "Choose Section")
e2e_wait_until 10 "the index drawn" chapters_drawn
e2e_wait_until 10 "the index to settle" e2e_picture_still "$dialog"

# Psalms, its first part (on the path to chapter 1), Proverbs, Ecclesiastes, the Song of Songs;
# chapters 1 and 2 of the path.
mapfile -t closed < <(pictures "${CLOSED[@]}")
mapfile -t pages < <(pictures "${PAGE[@]}")
[ "${#closed[@]}" -eq 5 ] || e2e_fail "closed groups at the start: ${#closed[*]}"
[ "${#pages[@]}" -eq 2 ] || e2e_fail "chapters at the start: ${#pages[*]}"
[ -z "$(pictures "${OPEN[@]}")" ] || e2e_fail "an open group at the start"

# Proverbs opens onto its six runs of chapters.
read -r x y <<<"${closed[2]}"
click_picture "$x" "$y"
mapfile -t open < <(pictures "${OPEN[@]}")
mapfile -t closed < <(pictures "${CLOSED[@]}")
[ "${#open[@]}" -eq 1 ] || e2e_fail "open groups after opening Proverbs: ${#open[*]}"
[ "${#closed[@]}" -eq 10 ] || e2e_fail "closed groups after opening Proverbs: ${#closed[*]}"
read -r _ proverbs_y <<<"${open[0]}"

# The first run below Proverbs (chapters 1 to 9) opens onto its chapters.
for entry in "${closed[@]}"; do
  read -r x y <<<"$entry"
  [ "$y" -gt "$proverbs_y" ] && break
done
click_picture "$x" "$y"
group_y=$y
mapfile -t pages < <(pictures "${PAGE[@]}")
below=()
for entry in "${pages[@]}"; do
  read -r x y <<<"$entry"
  [ "$y" -gt "$group_y" ] && below+=("$entry")
done
[ "${#below[@]}" -ge 3 ] || e2e_fail "chapters shown below Proverbs 1-9: ${#below[*]}"

# Chapter 3 closes the dialog and becomes the reader's.
read -r x y <<<"${below[2]}"
xdotool mousemove --window "$dialog" $(( x + 4 )) $(( y + 4 )) click 1
e2e_wait_until 10 "the dialog to close" e2e_window_gone "Choose Section"

"$ORVANEL" --close >>"$E2E_DIR/reader.log" 2>&1
e2e_wait_gone "$reader"
settings=$(e2e_settings_file)
grep -q '^"Lesson"=dword:00000099$' "$settings" || {
  cat "$settings" >&2
  e2e_fail "the settings do not hold Proverbs 3 (Lesson 153)"
}
echo "PASS"
