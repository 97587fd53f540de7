#pragma once

struct ArticleView;

// "&Copy" and "&Append to ClipBoard" of the page: the selection with its citation when there is
// one (appState.citation says where), else the whole chapter as CopyArticle puts it. The same
// flavours either way. Nothing happens without a view or text.
void CopyPageText(ArticleView* view, int append);
