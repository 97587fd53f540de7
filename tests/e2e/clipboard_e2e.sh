#!/usr/bin/env bash
# Copy and Append in the real reader under a real X server, read back by another program (xclip)
# while the reader owns the clipboard: Ctrl+C puts Psalm 23 on it as RTF and as text, Ctrl+E after
# a move to Psalm 24 appends that chapter to both, and Ctrl+E appends to text another program put.
# Usage: clipboard_e2e.sh PATH_TO_ORVANEL
ORVANEL=$1
source "$(dirname "$0")/lib.sh"
BOOK_SOURCE="$(dirname "$0")/../../resources/book/book.txt"
export LC_ALL=C.UTF-8
e2e_start_display

command -v xclip >/dev/null || e2e_fail "xclip is missing; scripts/setup installs it"

SEPARATOR='\qc\cf2\fs72\b*  *  *  *  *\b0\par\par\qr\fs20\cf0'
# The group an appended chapter goes in, before the separator.
CONTINUATION=$'{\\pard\\plain\\rtlpar\\qr\\uc0\r\n'

clip() {
  xclip -selection clipboard -t "$1" -o 2>/dev/null || true
}

# Waits until the clipboard's flavour $1 holds the fixed string $2.
wait_for_clip() {
  for _ in $(seq 1 100); do
    if clip "$1" | grep -qF -- "$2"; then
      return 0
    fi
    sleep 0.1
  done
  e2e_fail "the clipboard's $1 never held \"$2\"; it holds: $(clip "$1" | head -c 300)"
}

# Verse $2 of chapter $1 of the first book, in reading order, from the book's source.
verse() {
  awk -v chapter="chapter $1" -v number="$2" '
    $0 == chapter { inside = 1; next }
    /^chapter / { if (inside) exit }
    inside && $1 == number { sub(/^[0-9]+ /, ""); print; exit }' "$BOOK_SOURCE"
}

# The text an RTF body stands for: one line a paragraph, the \u escapes as characters.
rtf_text() {
  perl -CSD -0777 -pe '
    s/\A\{\\rtf1.*?\\uc0\r\n//s;
    s/\\par\\par\r\n/\n/g;
    s/\\u(\d+) ?/chr($1)/ge;
    s/\}\r\n\z//;' | grep -v '^$'
}

e2e_store_settings '"Lesson"=dword:00000017' '"FontName"="DejaVu Sans"'

e2e_start_reader
reader=$E2E_LAST_PID
window=$(e2e_window Orvanel)
e2e_focus "$window" 200 60

first23=$(verse 23 1)
last23=$(verse 23 6)
first24=$(verse 24 1)
[ -n "$first23" ] && [ -n "$last23" ] && [ -n "$first24" ] || e2e_fail "no verses found in $BOOK_SOURCE"

# Ctrl+C: Psalm 23 as RTF and as text, the same chapter in reading order.
xdotool key ctrl+c
wait_for_clip UTF8_STRING "$first23"
rtf23=$(clip text/rtf)
text23=$(clip UTF8_STRING)
case "$rtf23" in
  '{\rtf1\ansi\deff0{\fonttbl{\f0\fcharset177\cpg1255 David;}}'*) ;;
  *) e2e_fail "the RTF does not open with its header: $(head -c 200 <<<"$rtf23")" ;;
esac
grep -qF -- "$last23" <<<"$text23" || e2e_fail "the text lacks the last verse: $text23"
[ "$(rtf_text <<<"$rtf23")" = "$(grep -v '^$' <<<"$text23")" ] ||
  e2e_fail "the RTF and the text differ: $(rtf_text <<<"$rtf23" | head -n 3) / $(head -n 3 <<<"$text23")"
[ "$(clip application/rtf)" = "$rtf23" ] || e2e_fail "application/rtf differs from text/rtf"

# Ctrl+E on Psalm 24: one document with the separator between the chapters, the texts one after
# the other.
before=$(e2e_picture "$window")
xdotool key Right
e2e_wait_drawn "$window" "$before"
xdotool key ctrl+e
wait_for_clip UTF8_STRING "$first24"
rtf=$(clip text/rtf)
text=$(clip UTF8_STRING)
[ "$(grep -o -F '{\rtf1' <<<"$rtf" | wc -l)" -eq 1 ] || e2e_fail "the appended RTF is not one document"
[ "$(grep -o -F -- "$SEPARATOR" <<<"$rtf" | wc -l)" -eq 1 ] || e2e_fail "no single separator in: $rtf"
before=${rtf%%"$CONTINUATION$SEPARATOR"*}
[ "$before" = "${rtf23%\}*}" ] || e2e_fail "the first chapter's RTF changed when appending"
after=${rtf#*"$SEPARATOR"}
grep -qF -- "$first24" <<<"$(rtf_text <<<"$after")" || e2e_fail "the second chapter is not behind the separator"
[ "${text:0:${#text23}}" = "$text23" ] || e2e_fail "the appended text does not start with the first chapter"
grep -qF -- "$first24" <<<"${text:${#text23}}" || e2e_fail "the second chapter does not follow the first"

# Text placed by another program, and no RTF: the text goes on directly, the RTF is a new document.
xclip -selection clipboard -t UTF8_STRING -i -quiet <<<"xy" >/dev/null 2>&1 &
xclip_pid=$!
wait_for_clip UTF8_STRING xy
xdotool key ctrl+e
wait_for_clip UTF8_STRING "$first24"
text=$(clip UTF8_STRING)
rtf=$(clip text/rtf)
[ "$(head -n 1 <<<"$text")" = "xy" ] || e2e_fail "the other program's text is not kept first: $(head -n 2 <<<"$text")"
grep -qF -- "$first23" <<<"$text" && e2e_fail "the earlier copy came back"
grep -qF -- "$SEPARATOR" <<<"$rtf" && e2e_fail "appending to no RTF made a separator"
grep -qF -- "$first24" <<<"$(rtf_text <<<"$rtf")" || e2e_fail "the RTF lacks the chapter"
e2e_wait_gone "$xclip_pid"

e2e_close_reader "$reader"
echo "clipboard end-to-end: passed"
