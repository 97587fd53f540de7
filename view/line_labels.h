#pragma once

#include <cstdint>
#include <cstring>

#include "view/article_view.h"

// Labels are not in the line's run: a right-to-left label is stored after the first line's run,
// a left-to-right label starts at the line's textOffset.

// The right-to-left label of a labelled line: past the word the run ends in and the spaces after
// it, up to the end of the record's text.
inline const uint8_t* RightToLeftLabel(const uint8_t* text, const LineRecord& line)
{
    const uint8_t* label = text + line.textOffset + line.length;
    while (*label != 0 && *label != ' ') {
        ++label;
    }
    while (*label == ' ') {
        ++label;
    }
    return label;
}

inline int LabelLength(const uint8_t* label)
{
    return static_cast<int>(std::strlen(reinterpret_cast<const char*>(label)));
}

// Length of the left-to-right label word at `label`.
inline int WordLength(const uint8_t* label)
{
    int length = 0;
    while (label[length] != 0 && label[length] != ' ') {
        ++length;
    }
    return length;
}

// The run of a left-to-right labelled line: after the label word and its spaces.
inline const uint8_t* RunAfterLabelWord(const uint8_t* label, int wordLength)
{
    const uint8_t* run = label + wordLength;
    while (*run == ' ') {
        ++run;
    }
    return run;
}
