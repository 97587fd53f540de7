#pragma once

#include <string>
#include <vector>

#include "platform/print.h"
#include "state/app_state.h"
#include "store/places.h"

// A place of the book as a printed document: each chapter's headings and the place's verses,
// styled as the page shows them, in reading order, on pages with the place and a page number in
// the footer.

struct DocumentParagraph {
    PrintParagraph paragraph;
    bool blankRowAfter;
    bool keepWithNext; // headings stay with what they head
};

// The paragraphs of `place` (every chapter of a run of chapters; only the verses of a run of
// verses) with fonts from `font` (its face and size; the letters always as Unicode Hebrew).
// False when a chapter cannot be loaded from the embedded book (appState.instance); `paragraphs`
// then holds what was read before it.
bool PlaceParagraphs(const Place& place, const FontSettings& font, std::vector<DocumentParagraph>* paragraphs);

// Sets the place on `surface`, page after page. The caller finishes the surface. False with a
// message in `error` when the place cannot be read or the surface fails.
bool PrintPlace(PrintSurface* surface, const Place& place, const FontSettings& font, std::string* error);

// What the user reads when no PDF surface can be made (the host's graphics are not running).
constexpr const char16_t* PDF_NOT_SET_UP = u"a PDF cannot be set up";
