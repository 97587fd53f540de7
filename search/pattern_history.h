#pragma once

#include <cstdint>

// Find All's last patterns (appState.findHistory), offered again with Up and Down in its edit.
// Patterns are letter-code bytes in display order, as StorePattern makes them.

// Puts `pattern` first, dropping an equal older one and the oldest beyond
// FIND_HISTORY_PATTERNS. An empty pattern, or one holding the line feed that ends entries, is
// not kept.
void RememberPattern(const uint8_t* pattern);

// How many patterns are kept.
int PatternHistoryCount();

// Copies pattern `index` (0: the newest) into `pattern` (SEARCH_STRING_CAPACITY bytes, cut to
// the pattern limit); false, leaving it alone, when there is no such pattern.
bool PatternFromHistory(int index, uint8_t* pattern);
