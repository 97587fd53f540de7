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

// GoToArticle results.
constexpr int GO_TO_DONE = 0;   // the article is current and shown from its first row
constexpr int GO_TO_FAILED = 1; // not loaded, or no view: the previous article stays, current and shown

// Loads article `number`, hands it to the view and shows it from its first row.
int GoToArticle(WindowHandle window, uint16_t number);

// The next (+1) or previous (-1) article, wrapping between the last and the first.
int StepArticle(WindowHandle window, int delta);
int NextArticle(WindowHandle window);
int PreviousArticle(WindowHandle window);
