#pragma once

#include <cstdint>

#include "platform/handles.h"

// The current article and the moves between articles.

// Shows on the "&Bookmark" check mark whether the current article is bookmarked. The check mark
// is the shell's; it hands this down before the first move (SetBookmarkCheckRefresh). Returns the
// refresh it replaces.
using BookmarkCheckRefresh = void (*)(WindowHandle window);
BookmarkCheckRefresh SetBookmarkCheckRefresh(BookmarkCheckRefresh refresh);

// Runs the refresh handed down, if any: after every change of the current article.
void RefreshBookmarkCheck(WindowHandle window);

// Settles or changes appState.currentArticle: 0 turns "none yet" into article 1; another number
// becomes current. A change puts lastPosition back to 0. Loads and draws nothing.
void SetCurrentArticle(uint16_t number);

// Loads article `number`, hands it to the view and shows it from its first row. 0 when shown;
// 1 when it could not be loaded or there is no view (the previous article stays, current and
// shown).
int GoToArticle(WindowHandle window, uint16_t number);

// The next (+1) or previous (-1) article, wrapping between the last and the first.
int StepArticle(WindowHandle window, int delta);
int NextArticle(WindowHandle window);
int PreviousArticle(WindowHandle window);
