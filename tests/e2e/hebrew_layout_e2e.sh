#!/usr/bin/env bash
# Shortcuts with the Hebrew keyboard layout alone: Ctrl and the key that types ב copies the
# chapter, Ctrl+ק (the E key) appends the next one, Ctrl+ג (the D key) opens "Choose Section";
# back on the US layout Ctrl+C and Ctrl+Q still do what they did.
# Usage: hebrew_layout_e2e.sh PATH_TO_ORVANEL
ORVANEL=$1
source "$(dirname "$0")/lib.sh"
BOOK_SOURCE="$(dirname "$0")/../../resources/book/book.txt"
export LC_ALL=C.UTF-8
e2e_start_display

command -v xclip >/dev/null || e2e_fail "xclip is missing; scripts/setup installs it"
command -v setxkbmap >/dev/null || e2e_fail "setxkbmap is missing; scripts/setup installs it"

clip() {
  xclip -selection clipboard -t UTF8_STRING -o 2>/dev/null || true
}
clip_has() {
  clip | grep -qF -- "$1"
}
clip_lacks() {
  ! clip_has "$1"
}

# Verse $2 of chapter $1 of the first book, in reading order, from the book's source.
verse() {
  awk -v chapter="chapter $1" -v number="$2" '
    $0 == chapter { inside = 1; next }
    /^chapter / { if (inside) exit }
    inside && $1 == number { sub(/^[0-9]+ /, ""); print; exit }' "$BOOK_SOURCE"
}

e2e_store_settings '"Lesson"=dword:00000017' '"FontName"="DejaVu Sans"'
first23=$(verse 23 1)
first24=$(verse 24 1)
[ -n "$first23" ] && [ -n "$first24" ] || e2e_fail "no verses found in $BOOK_SOURCE"

e2e_start_reader
reader=$E2E_LAST_PID
window=$(e2e_window Orvanel)
e2e_focus "$window" 200 60

setxkbmap il
xdotool key ctrl+hebrew_bet
e2e_wait_until 10 "Ctrl+ב to copy Psalm 23" clip_has "$first23"

before=$(e2e_picture "$window")
xdotool key Right
e2e_wait_drawn "$window" "$before"
xdotool key ctrl+hebrew_qoph
e2e_wait_until 10 "Ctrl+ק to append Psalm 24" clip_has "$first24"
clip_has "$first23" || e2e_fail "the append lost Psalm 23: $(clip | head -c 300)"

xdotool key ctrl+hebrew_gimel
dialog=$(e2e_window "Choose Section")
xdotool key Escape
e2e_wait_until 10 "the index to close" e2e_window_gone "Choose Section"

# The US layout: Ctrl+C copies Psalm 24 alone, Ctrl+Q ends the reader.
setxkbmap us
e2e_focus "$window" 200 60
xdotool key ctrl+c
e2e_wait_until 10 "Ctrl+C to copy Psalm 24 alone" clip_lacks "$first23"
clip_has "$first24" || e2e_fail "Ctrl+C copied no Psalm 24: $(clip | head -c 300)"
xdotool key ctrl+q
e2e_expect_clean_end "$reader"
