#!/usr/bin/env bash
# Append (Ctrl+E) after what other programs left on the clipboard, in the real reader under a real
# X server: RTF that LibreOffice made and RTF that is not one whole document, each appended to and
# then read by LibreOffice, which must find the chapter's words as the book has them; and an owner
# that never answers, which one append waits for once.
# Usage: clipboard_foreign_e2e.sh PATH_TO_ORVANEL PATH_TO_MUTE_CLIPBOARD_OWNER
ORVANEL=$1
MUTE_OWNER=$2
source "$(dirname "$0")/lib.sh"
BOOK_SOURCE="$(dirname "$0")/../../resources/book/book.txt"
export LC_ALL=C.UTF-8
e2e_start_display

for tool in xclip soffice; do
  command -v "$tool" >/dev/null || e2e_fail "$tool is missing; scripts/setup installs it"
done

# Psalm 117: words joined by hyphens, verses ending in colons.
CHAPTER=117
CASES="$E2E_DIR/cases"
mkdir -p "$CASES"

clip() {
  xclip -selection clipboard -t "$1" -o 2>/dev/null || true
}

clip_holds() {
  clip "$1" | grep -qF -- "$2"
}

# Whether the clipboard's flavour $1 holds exactly the bytes of file $2.
clip_is() {
  cmp -s "$2" <(clip "$1")
}

verses() {
  awk -v chapter="chapter $1" '
    $0 == chapter { inside = 1; next }
    /^chapter / { if (inside) exit }
    inside && NF > 1 { sub(/^[0-9]+ /, ""); print }' "$BOOK_SOURCE"
}

soffice_run() {
  soffice "-env:UserInstallation=file://$E2E_DIR/profile" --headless "$@" >>"$E2E_DIR/soffice.log" 2>&1 ||
    e2e_fail "LibreOffice failed: $(cat "$E2E_DIR/soffice.log")"
}

mapfile -t chapter_verses < <(verses "$CHAPTER")
[ "${#chapter_verses[@]}" -gt 1 ] || e2e_fail "no verses of chapter $CHAPTER in $BOOK_SOURCE"
first=${chapter_verses[0]}

# A document as LibreOffice writes it; its \u escapes are followed by a substitute character.
OLD_WORDS='Old words: one-two שלום-עולם'
printf '%s\n' "$OLD_WORDS" >"$E2E_DIR/made.txt"
soffice_run --convert-to rtf --outdir "$E2E_DIR" "$E2E_DIR/made.txt"
[ -s "$E2E_DIR/made.rtf" ] || e2e_fail "LibreOffice made no RTF"

# name, then the old text LibreOffice must read in the result ("" for RTF that cannot be continued).
old_data() {
  case $1 in
    libreoffice) cat "$E2E_DIR/made.rtf" ;;
    trailing_nuls) printf '{\\rtf1\\ansi nul words}\r\n\0\0' ;;
    lone_backslash) printf '\\' ;;
    extra_braces) printf '{\\rtf1\\ansi abc}}}}}' ;;
    no_header) printf 'no header words' ;;
    unclosed_groups) printf '{\\rtf1\\ansi {\\b unclosed words' ;;
    inner_nul) printf '{\\rtf1\\ansi ab\0cd}' ;;
  esac
}
declare -A old_text=(
  [libreoffice]=$OLD_WORDS
  [trailing_nuls]='nul words'
  [lone_backslash]=''
  [extra_braces]=''
  [no_header]=''
  [unclosed_groups]=''
  [inner_nul]=''
)

e2e_store_settings "\"Lesson\"=dword:$(printf '%08x' "$CHAPTER")" '"FontName"="DejaVu Sans"'
e2e_start_reader
reader=$E2E_LAST_PID
window=$(e2e_window Orvanel)
e2e_focus "$window" 200 60

for name in "${!old_text[@]}"; do
  old_data "$name" >"$CASES/$name.old"
  xclip -selection clipboard -t text/rtf -i -quiet "$CASES/$name.old" >/dev/null 2>&1 &
  xclip_pid=$!
  e2e_wait_until 10 "the $name RTF on the clipboard" clip_is text/rtf "$CASES/$name.old"
  xdotool key ctrl+e
  e2e_wait_until 10 "the append after the $name RTF" clip_holds UTF8_STRING "$first"
  clip text/rtf >"$CASES/$name.rtf"
  e2e_wait_gone "$xclip_pid"
done

soffice_run --convert-to 'txt:Text (encoded):UTF8' --outdir "$CASES" "$CASES"/*.rtf
# Every case is read before the test fails, so that a failure names all the cases it concerns.
faults=""
for name in "${!old_text[@]}"; do
  read_back="$CASES/$name.txt"
  [ -s "$read_back" ] || { faults+=$'\n'"LibreOffice read nothing after the $name RTF"; continue; }
  for verse in "${chapter_verses[@]}"; do
    grep -qF -- " $verse" "$read_back" ||
      faults+=$'\n'"after the $name RTF LibreOffice does not read \"$verse\"; it reads: $(cat "$read_back")"
  done
  if [ -n "${old_text[$name]}" ]; then
    grep -qF -- "${old_text[$name]}" "$read_back" ||
      faults+=$'\n'"after the $name RTF the old text is lost; LibreOffice reads: $(cat "$read_back")"
  fi
done
[ -z "$faults" ] || e2e_fail "$faults"

# An owner that takes the clipboard and never answers. The desktop's clipboard gives up on a
# question after 5 s; one append asks it one question, so the reader takes the clipboard over well
# within the wait below, where a question a format took four times as long.
"$MUTE_OWNER" >"$E2E_DIR/mute.log" 2>&1 &
mute_pid=$!
e2e_wait_until 10 "the mute owner to take the clipboard" grep -qx owned "$E2E_DIR/mute.log"
xdotool key ctrl+e
e2e_wait_until 12 "the append to take the clipboard from the mute owner" e2e_process_gone "$mute_pid"
e2e_wait_until 5 "the chapter on the clipboard after the mute owner" clip_holds UTF8_STRING "$first"
e2e_window_shown Orvanel || e2e_fail "the reader's window went away"

e2e_close_reader "$reader"
echo "clipboard after other programs end-to-end: passed"
