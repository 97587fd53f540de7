#!/usr/bin/env bash
# "Choose Section" without a mouse, under a real X server: the keys walk the tree from the current
# chapter's line, open groups, close them, go up to the parent and choose a chapter; the reader
# goes where the book's index says, and Escape leaves the chapter as it was.
# Usage: index_keys_e2e.sh PATH_TO_ORVANEL PATH_TO_ORVANEL_BOOK
ORVANEL=$1
BOOK_TOOL=$2
source "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8
e2e_start_display

# The text of the Nth (1-based) chapter line under the group whose text is $1, from the index.
chapter_under() {
  "$BOOK_TOOL" show index | awk -v group="$1" -v wanted="$2" '
    { level = $2; sub(/^ *level [0-9]+ flags 0x[0-9A-F]+ id 0x[0-9A-F]+ /, "") }
    done { next }
    $0 == group { inside = 1; deeper = level; next }
    inside && level <= deeper { done = 1; next }
    inside && level == 3 && ++seen == wanted { print; done = 1 }'
}

title_is() {
  [ "$(xdotool getwindowname "$window")" = "$1 — Orvanel" ]
}

# Opens the index, sends the keys one by one, and waits until the index has gone. Without a
# window manager the reader takes the keyboard back only by a click (in the upper half of its
# first page, where a tap pages back and so changes nothing).
index_keys() {
  e2e_focus "$window" 200 60
  xdotool key ctrl+d
  e2e_window "Choose Section" >/dev/null
  for key in "$@"; do
    xdotool key "$key"
  done
  e2e_wait_until 10 "the index to close" e2e_window_gone "Choose Section"
}

second_book=$(chapter_under "ספר שני (מב-עב)" 3)
proverbs_first=$(chapter_under "פרקים א-ט" 1)
[ -n "$second_book" ] && [ -n "$proverbs_first" ] || e2e_fail "the index lacks the groups this test walks"

# Psalm 41 ends the first book of Psalms: the index shows it, then the second book, closed.
e2e_store_settings '"Lesson"=dword:00000029' '"FontName"="DejaVu Sans"' '"FontSize"=dword:00000014'
e2e_start_reader
reader=$E2E_LAST_PID
window=$(e2e_window Orvanel)
e2e_wait_until 10 "the title of Psalm 41" title_is "תהלים מא"

# Down to the second book, Right opens it, three chapters down, Return.
index_keys Down Right Down Down Down Return
e2e_wait_until 10 "the third chapter of the second book ($second_book)" title_is "$second_book"

# Escape: nothing changes.
index_keys Down Escape
title_is "$second_book" || e2e_fail "Escape changed the chapter to $(xdotool getwindowname "$window")"

# Left to the second book, Left closes it, Down to Proverbs, Right (or +) opens it, Down to its
# first run, Space opens that, Down to its first chapter, Return.
index_keys Left Left Down plus Down space Down Return
e2e_wait_until 10 "the first chapter of Proverbs ($proverbs_first)" title_is "$proverbs_first"

e2e_close_reader "$reader"
