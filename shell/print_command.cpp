/*
 * Prints, or exports as a PDF, the place PlaceToPrint picks, in the page's font at the size chosen
 * in the font dialog. Each command creates a print surface, sets the place on it with PrintPlace,
 * finishes it and deletes it, then shows any failure's reason in a message box.
 */
#include "shell/print_command.h"

#include <string>

#include "export/print_document.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/print.h"
#include "platform/text_encoding.h"
#include "platform/translation.h"
#include "shell/page_selection.h"
#include "state/app_state.h"

namespace {

constexpr const char16_t* PRINT_FAILED_CAPTION = u"Print";
constexpr const char16_t* EXPORT_CAPTION = u"Export PDF";
constexpr SaveFileKind PDF_KIND{u"PDF documents", u"pdf"};
constexpr const char16_t* PDF_SUFFIX = u".pdf";

// The page's font as chosen in the font dialog (a zoom of the moment is not printed).
FontSettings PrintFont()
{
    FontSettings font = appState.font;
    // A chosen size of 0 means none was chosen, and the current font's size is kept.
    if (appState.chosenFontSize != 0) {
        font.fontSize = appState.chosenFontSize;
    }
    return font;
}

void TellFailure(WindowHandle window, const std::string& why, const char16_t* caption)
{
    ShowMessageBox(window, Utf8ToUtf16(why), caption, MB_OK | MB_ICONEXCLAMATION);
}

} // namespace

Place PlaceToPrint()
{
    Place place{};
    if (SelectedPlace(&place)) {
        return place;
    }
    // When the current article gives no chapter, article 1's chapter is used instead.
    if (!ChapterOfArticle(appState.currentArticle, &place)) {
        ChapterOfArticle(1, &place);
    }
    return place;
}

void PrintPlaceOnPrinter(WindowHandle window)
{
    const Place place = PlaceToPrint();
    std::string why;
    PrintSurface* surface = CreatePrinterSurface(window, FormatPlace(place), &why);
    if (surface == nullptr) {
        // A null surface with no reason is treated as nothing to report, and no message is shown.
        if (!why.empty()) {
            TellFailure(window, why, PRINT_FAILED_CAPTION);
        }
        return;
    }
    const bool printed = PrintPlace(surface, place, PrintFont(), &why) && FinishPrintSurface(surface, {}, why);
    DeletePrintSurface(surface);
    if (!printed) {
        TellFailure(window, why, PRINT_FAILED_CAPTION);
    }
}

void ExportPlaceAsPdf(WindowHandle window)
{
    const Place place = PlaceToPrint();
    const std::u16string name = FormatPlace(place);
    std::string path;
    // The suggested name is the formatted place plus .pdf. A cancelled save dialog ends the
    // command here without a message.
    if (!GetSaveFileName(window, EXPORT_CAPTION, name + PDF_SUFFIX, &PDF_KIND, 1, &path)) {
        return;
    }
    PrintSurface* surface = CreatePdfSurface(name);
    // `why` starts as the not-set-up message so that a null surface reports it. PrintPlace or
    // FinishPrintSurface may replace it with their own reason.
    std::string why = FormatTextUtf8(PDF_NOT_SET_UP);
    const bool written =
        surface != nullptr && PrintPlace(surface, place, PrintFont(), &why) && FinishPrintSurface(surface, path, why);
    DeletePrintSurface(surface);
    if (!written) {
        TellFailure(window, why, EXPORT_CAPTION);
    }
}
