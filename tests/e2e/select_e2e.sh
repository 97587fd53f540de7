#!/usr/bin/env bash
# Selecting and quoting in the real reader under a real X server, read back by other programs: a
# drag with the mouse over Psalm 22 selects, Ctrl+C puts the selection with its place on the
# clipboard as text and RTF (xclip), the selection is X11's PRIMARY selection too, LibreOffice
# reads the RTF as right-to-left paragraphs in reading order, and a click without a drag still
# pages.
# Usage: select_e2e.sh PATH_TO_ORVANEL PATH_TO_XWD_PROBE
ORVANEL=$1
PROBE=$2
source "$(dirname "$0")/lib.sh"
BOOK_SOURCE="$(dirname "$0")/../../resources/book/book.txt"
export LC_ALL=C.UTF-8
e2e_start_display

command -v xclip >/dev/null || e2e_fail "xclip is missing; scripts/setup installs it"

clip() {
  xclip -selection "$1" -t "$2" -o 2>/dev/null || true
}

# Waits until the clipboard's flavour $1 holds the fixed string $2.
wait_for_clip() {
  for _ in $(seq 1 100); do
    if clip clipboard "$1" | grep -qF -- "$2"; then
      return 0
    fi
    sleep 0.1
  done
  e2e_fail "the clipboard's $1 never held \"$2\"; it holds: $(clip clipboard "$1" | head -c 300)"
}

# The verses of chapter $1 of the first book, one a line, each after its number in Hebrew
# numerals as the page shows it ("א ..."), from the book's source; up to 32 verses.
numbered_verses() {
  local numerals=(א ב ג ד ה ו ז ח ט י יא יב יג יד טו טז יז יח יט כ כא כב כג כד כה כו כז כח כט ל לא לב)
  awk -v chapter="chapter $1" '
    $0 == chapter { inside = 1; next }
    /^chapter / { if (inside) exit }
    inside && $1 ~ /^[0-9]+$/ { number = $1; sub(/^[0-9]+ /, ""); print number "\t" $0 }' "$BOOK_SOURCE" |
    while IFS=$'\t' read -r number text; do
      if [ "$number" -le ${#numerals[@]} ]; then
        printf '%s %s\n' "${numerals[number - 1]}" "$text"
      fi
    done
}

# The text an RTF body stands for: one line a paragraph, the \u escapes as characters.
rtf_text() {
  perl -CSD -0777 -pe '
    s/\A\{\\rtf1.*?\\uc0\r\n//s;
    s/\\par\\par\r\n/\n/g;
    s/\\u(\d+) ?/chr($1)/ge;
    s/\}\r\n\z//;' | grep -v '^$'
}

e2e_store_settings '"Lesson"=dword:00000016' '"FontName"="DejaVu Sans"' '"FontSize"=dword:00000010'

e2e_start_reader
reader=$E2E_LAST_PID
window=$(e2e_window Orvanel)
e2e_focus "$window" 200 60
verses=$(numbered_verses 22)
[ "$(wc -l <<<"$verses")" -ge 20 ] || e2e_fail "no verses of Psalm 22 found in $BOOK_SOURCE"

# A row of text from y 220 down: the first pixel row across the right of the page, where every
# verse starts, that is not all white (letters are drawn smoothed, so their ink is of many greys).
xwd -id "$window" -silent >"$E2E_DIR/page.xwd"
start_y=""
for y in $(seq 220 300); do
  if [ "$("$PROBE" "$E2E_DIR/page.xwd" count FFFFFF 450 "$y" 150 1)" -lt 150 ]; then
    start_y=$((y + 2))
    break
  fi
done
[ -n "$start_y" ] || e2e_fail "no row of text found on the page"

# A drag from inside that row's verse to the left of a row further down.
before=$(e2e_picture "$window")
xdotool mousemove --window "$window" 520 "$start_y" mousedown 1
xdotool mousemove --window "$window" 500 $((start_y + 10))
xdotool mousemove --window "$window" 60 $((start_y + 70))
xdotool mouseup 1
e2e_wait_drawn "$window" "$before"
xdotool key ctrl+c
wait_for_clip UTF8_STRING "(תהלים כב:"
text=$(clip clipboard UTF8_STRING)
rtf=$(clip clipboard text/rtf)
lines=$(grep -v '^$' <<<"$text")

# The text: parts of verses of Psalm 22 in reading order, then the citation of their numbers.
citation=$(tail -n 1 <<<"$lines")
grep -qxE '\(תהלים כב:[^-) ]+(-[^-) ]+)?\)' <<<"$citation" || e2e_fail "no citation last: $citation"
quoted=$(sed '$d' <<<"$lines")
[ -n "$quoted" ] || e2e_fail "nothing but the citation was copied"
[ "$(wc -l <<<"$quoted")" -ge 2 ] || e2e_fail "the drag over several rows copied one line: $quoted"
grep -qF "פרק כב" <<<"$text" && e2e_fail "the chapter's heading was copied, not the selection"
while IFS= read -r line; do
  grep -qF -- "$line" <<<"$verses" || e2e_fail "not a part of a verse as read: $line"
done <<<"$quoted"
# Begun in the middle of a row, the first verse is copied from there on, without its number.
grep -qxF -- "$(head -n 1 <<<"$quoted")" <<<"$verses" && e2e_fail "the first verse was copied whole"
# Whole verses between the first and the last, in order: each line after the first is a verse
# with its number, but the last, which starts with its number.
middle=$(sed '1d;$d' <<<"$quoted")
if [ -n "$middle" ]; then
  while IFS= read -r line; do
    grep -qxF -- "$line" <<<"$verses" || e2e_fail "a verse between was not copied whole: $line"
  done <<<"$middle"
fi
first_number=$(grep -nF -- "$(sed -n 2p <<<"$quoted")" <<<"$verses" | head -n 1 | cut -d: -f1)
last_number=$(grep -nF -- "$(tail -n 1 <<<"$quoted")" <<<"$verses" | head -n 1 | cut -d: -f1)
[ "$last_number" -eq $((first_number + $(wc -l <<<"$quoted") - 2)) ] || e2e_fail "the verses are not in reading order"

# The RTF: the same lines, citation and all.
case "$rtf" in
  '{\rtf1\ansi\deff0{\fonttbl{\f0\fcharset177\cpg1255 David;}}'*) ;;
  *) e2e_fail "the RTF does not open with its header: $(head -c 200 <<<"$rtf")" ;;
esac
[ "$(rtf_text <<<"$rtf")" = "$lines" ] ||
  e2e_fail "the RTF and the text differ: $(rtf_text <<<"$rtf" | head -n 3) / $(head -n 3 <<<"$lines")"

# PRIMARY: the selected text itself, without the citation.
primary=$(clip primary UTF8_STRING)
[ "$primary" = "$quoted" ] || e2e_fail "PRIMARY holds: $primary; the selection is: $quoted"

# LibreOffice reads the RTF as right-to-left paragraphs holding these lines, in this order.
if command -v soffice >/dev/null; then
  printf '%s' "$rtf" >"$E2E_DIR/selection.rtf"
  soffice "-env:UserInstallation=file://$E2E_DIR/profile" --headless --convert-to fodt --outdir "$E2E_DIR" \
    "$E2E_DIR/selection.rtf" >"$E2E_DIR/soffice.log" 2>&1 || e2e_fail "soffice failed: $(cat "$E2E_DIR/soffice.log")"
  read_back=$(python3 "$(dirname "$0")/odt_paragraphs.py" "$E2E_DIR/selection.fodt") ||
    e2e_fail "the converted document could not be read"
  [ "$(grep -v '^rl-tb	' <<<"$read_back" | grep -c .)" -eq 0 ] ||
    e2e_fail "paragraphs that are not right to left: $(grep -v '^rl-tb	' <<<"$read_back")"
  [ "$(cut -f2- <<<"$read_back")" = "$lines" ] ||
    e2e_fail "LibreOffice reads: $(cut -f2- <<<"$read_back" | head -n 3); copied: $(head -n 3 <<<"$lines")"
else
  echo "LibreOffice (soffice) is not installed; scripts/setup installs libreoffice-writer-nogui: skipped that part"
fi

# A click in the lower half without a drag pages, and takes the selection away: Ctrl+C now
# copies the chapter.
before=$(e2e_picture "$window")
xdotool mousemove --window "$window" 240 560 click 1
e2e_wait_drawn "$window" "$before"
xdotool key ctrl+c
wait_for_clip UTF8_STRING "פרק כב"

e2e_close_reader "$reader"
position=$(grep -a '"LastPosition"' "$(e2e_settings_file)" | sed 's/.*dword://')
[ -n "$position" ] && [ $((16#$position)) -gt 0 ] || e2e_fail "the click did not page: LastPosition $position"
echo "select end-to-end: passed"
