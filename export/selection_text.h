#pragma once

#include <cstdint>
#include <string>

#include "state/app_state.h"
#include "store/letter_code.h"
#include "store/places.h"

// A selection of an article as the chapter copy writes paragraphs: the selected characters of
// each paragraph it touches in `mapping`, each followed by CR LF, and by another where a blank
// row follows the paragraph. Start and end are reading positions (view/text_selection.h).
//
// A verse's label (its number and the spaces after it) is kept only when the selection starts at
// or before it; a verse of which the selection holds nothing but (part of) its label is left out.
// Headings are copied only as far as they are selected.

// The place the selection covers in `article`: its first and last verse (whole or partial), or
// the whole chapter when it holds no verse. False when `article` is no chapter.
bool SelectionPlace(const uint8_t* text, uint16_t article, uint16_t start, uint16_t end, Place* place);

// The selected paragraphs, and the citation line "(תהלים כג:א-ג)" before them (then an empty
// line) or after them, or none, as `citation` says.
std::u16string SelectionToText(const uint8_t* text, uint16_t article, uint16_t start, uint16_t end,
                               LetterMapping mapping, CitationPlace citation);
