/*
 * Copies the page's text: without a selection, CopyArticle does all of it. With one,
 * SelectionToText builds the selected paragraphs and citation, and PutTextOnClipboard places them.
 */
#include "export/selection_copy.h"

#include <string>

#include "export/clipboard_export.h"
#include "export/selection_text.h"
#include "state/app_state.h"
#include "view/article_view.h"
#include "view/text_selection.h"

void CopyPageText(ArticleView* view, int append)
{
    if (view == nullptr || view->text == nullptr) {
        return;
    }
    if (!HasTextSelection(view)) {
        CopyArticle(view, append);
        return;
    }
    // The citation is for the current article and goes where appState.citation says, in the export
    // letter mapping.
    const std::u16string text = SelectionToText(view->text, appState.currentArticle, TextSelectionStart(view),
                                                 TextSelectionEnd(view), ExportLetterMapping(), appState.citation);
    PutTextOnClipboard(text.c_str(), append);
}
