#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <string_view>

// What the clear-text part of a Type 1 font file says of the face's height: the bottom and top of
// its bounding box in font units, rounded as FreeType rounds them, and the font units to an em
// that its font matrix gives.
struct Type1Header {
    int64_t bottom;
    int64_t top;
    int64_t unitsPerEm;
};

// Reads the header from the file's text, up to where its encrypted part begins. Empty when the
// bounding box or the font matrix is missing or does not read as numbers.
std::optional<Type1Header> ParseType1Header(std::string_view text);

// The cell height (ascent plus descent, in whole pixels) that FreeType gives a face of that
// header at `pixels` to the em: the box's top and bottom scaled, each rounded outwards.
int Type1CellHeight(const Type1Header& header, int pixels);

// The cell height that the face Qt takes for `family` has at `pixels` to the em, whatever weight
// and style it is asked for, found from the family's files without loading a face. Empty unless
// every file of the family is a Type 1 font and all of them give the same height.
std::optional<int> FamilyType1CellHeight(const QString& family, int pixels);
