#pragma once

#include <string>
#include <string_view>

#include "platform/gdi_objects.h"
#include "platform/handles.h"

// Printing and PDF: a paged surface that paragraphs of text are set on. Unlike the device
// contexts, a print surface takes text in reading order and lays it out itself (bidi, line
// breaking), so that what a PDF holds extracts as the words were written. Heights and positions
// are in the surface's own units (fine device units); only their sums and comparisons matter to
// the caller.

enum class PrintAlignment : uint8_t { RIGHT, CENTRE };

// How a paragraph is set: its font as a description (height in screen pixels, as the page's
// fonts are described; the surface scales it to the paper), colour, alignment, direction.
struct PrintStyle {
    LogFont font;
    ColorRef color;
    PrintAlignment alignment;
    bool rightToLeft;
};

// A paragraph of the document: its text in reading order, set as one block of wrapped lines.
struct PrintParagraph {
    std::u16string text;
    PrintStyle style;
};

// A paragraph's lines on this surface: every line is lineHeight high.
struct PrintParagraphMetrics {
    int lineCount;
    int lineHeight;
};

struct PrintSurface;

// A PDF in memory: pages of the locale's paper (Letter where the locale's country uses it, A4
// elsewhere), fonts embedded, `title` in its document information. Owned by the caller
// (DeletePrintSurface); null when the host's graphics are not running.
PrintSurface* CreatePdfSurface(std::u16string_view title);

// Printing on a printer the user picks in the desktop's print dialog (over `owner`'s window),
// `title` naming the job; the page size and margins are the printer's. Null when the user cancels
// (`error` left empty) or when painting on the printer cannot start (`error` says so).
PrintSurface* CreatePrinterSurface(WindowHandle owner, std::u16string_view title, std::string* error);

// Tests stand in for the user at the print dialog: while a hook is set, CreatePrinterSurface asks
// it instead of showing the dialog, with the job's title. Answering true accepts the dialog with
// the printer sending its pages to the PDF file `pdfPath` (UTF-8) names; false cancels. Returns
// the previous hook; null shows the dialog again.
using PrintDialogTestHook = bool (*)(std::u16string_view title, std::string* pdfPath);
PrintDialogTestHook SetPrintDialogTestHook(PrintDialogTestHook hook);

void DeletePrintSurface(PrintSurface* surface);

// The plain text's font (its height in screen pixels, as a paragraph's): the footer is set a little
// smaller in it, and a blank row is a line of it; the body's height follows. Until it is set, the
// platform's default face.
void SetPrintFooterFont(PrintSurface* surface, const LogFont& font);

// The height left for paragraphs on every page (the footer's room taken off), and the height of
// the gap a blank row after a paragraph makes.
int PrintBodyHeight(PrintSurface* surface);
int PrintBlankRowHeight(PrintSurface* surface);

PrintParagraphMetrics MeasurePrintParagraph(PrintSurface* surface, const PrintParagraph& paragraph);

// Starts the next page; the first page needs no call. False when the surface failed.
bool PrintNewPage(PrintSurface* surface);

// Sets lines [firstLine, firstLine + lineCount) of the paragraph with the first one's top at `y`
// below the top of the body of the current page.
void PrintParagraphLines(PrintSurface* surface, const PrintParagraph& paragraph, int firstLine, int lineCount, int y);

// The current page's footer: `place` at the end lines start from (the right for right-to-left
// text), `pageNumber` at the other end.
void PrintFooter(PrintSurface* surface, std::u16string_view place, int pageNumber);

// Ends the document. A PDF is written to `path` (UTF-8), replacing the file only once the whole
// document is on disk (ReplaceFileContent); a printer's job is sent. False with a message naming
// the reason (and the file) in `error`; for a printer `path` is ignored.
bool FinishPrintSurface(PrintSurface* surface, const std::string& path, std::string& error);
