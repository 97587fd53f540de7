#!/usr/bin/env bash
# The include-direction check on small trees: each case is one file with one include, and whether
# the check must pass it.
set -euo pipefail
check=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

failures=0
while IFS='|' read -r file line verdict; do
  rm -rf "${tree:?}"/*
  mkdir -p "$tree/$(dirname "$file")"
  printf '%s\n' "$line" > "$tree/$file"
  if "$check" "$tree" > "$tree.out" 2>&1; then outcome=pass; else outcome=fail; fi
  if [ "$outcome" != "$verdict" ]; then
    echo "FAIL: $file with '$line': expected $verdict, got $outcome"
    cat "$tree.out"
    failures=$((failures + 1))
  fi
  rm -f "$tree.out"
done <<'CASES'
store/letter_code.cpp|#include "shell/app_state.h"|fail
store/letter_code.cpp|#include "state/app_state.h"|pass
index/navigation.cpp|#include "shell/check_marks.h"|fail
index/navigation.cpp|#include "view/article_view.h"|pass
platform/window.h|#include "state/app_state.h"|fail
state/app_state.h|#include "platform/handles.h"|pass
state/app_state.h|#include "store/records.h"|fail
search/matcher.cpp|#include "index/navigation.h"|pass
search/matcher.cpp|#include "export/clipboard.h"|fail
notes/note_store.cpp|#include "index/go_to_place.h"|pass
notes/note_store.cpp|#include "search/find_all.h"|fail
notes/note_store.cpp|#include "shell/main_window.h"|fail
index/navigation.cpp|#include "notes/note_store.h"|fail
shell/main_window.cpp|#include "notes/note_store.h"|pass
export/clipboard.cpp|#include "search/matcher.h"|fail
shell/main_window.cpp|#include "export/clipboard.h"|pass
platform/qt/qt_window.cpp|#include "view/article_view.h"|pass
platform/qt/qt_window.cpp|#include "shell/app_state.h"|fail
platform/message_box.cpp|#include "platform/qt/qt_window.h"|fail
view/paint.cpp|  #  include "tests/support/test_window.h"|fail
view/paint.cpp|#include <QPainter>|fail
platform/qt/qt_window.cpp|#include <QPainter>|pass
tools/book/show.cpp|#include "store/records.h"|pass
tools/book/show.cpp|#include "view/article_view.h"|fail
fuzz/registry_hive_fuzzer.cpp|#include "platform/qt/registry_hive_format.h"|pass
fuzz/registry_hive_fuzzer.cpp|#include <QBuffer>|pass
fuzz/decompress_fuzzer.cpp|#include "view/article_view.h"|fail
CASES

[ "$failures" -eq 0 ]
