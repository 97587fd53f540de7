#pragma once

#include <cstdint>
#include <cstring>

#include "platform/handles.h"
#include "store/records.h"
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

// Where a line's label lies, for painting and highlighting alike.
struct LineLabel {
    const uint8_t* label; // null: the line has none
    int length;           // characters of the label
    int columnLeft;       // left edge of the label column
    const uint8_t* run;   // the line's run
};

inline bool IsRightToLeft(const LineRecord& line) { return (line.flags & PARA_RIGHT_TO_LEFT) != 0; }

inline LineLabel LabelOfLine(const uint8_t* text, const LineRecord& line)
{
    const uint8_t* run = text + line.textOffset;
    if (line.labelWidth == 0) {
        return LineLabel{nullptr, 0, 0, run};
    }
    if (IsRightToLeft(line)) {
        const uint8_t* label = RightToLeftLabel(text, line);
        return LineLabel{label, LabelLength(label), line.x + line.width, run};
    }
    int wordLength = WordLength(run);
    return LineLabel{run, wordLength, line.x - line.labelWidth, RunAfterLabelWord(run, wordLength)};
}

// The part of a label that fits its column, and where it goes: a right-to-left label ends at the
// outer edge of its column, a left-to-right one starts at the column's left edge.
struct FittedLabel {
    int count;
    int x;
    int width;
};

inline FittedLabel FitLabel(DeviceContextHandle dc, const LineRecord& line, const LineLabel& label)
{
    int width = line.labelWidth;
    int count = label.length;
    MeasureFit(dc, label.label, &width, &count);
    int x = IsRightToLeft(line) ? label.columnLeft + line.labelWidth - width : label.columnLeft;
    return FittedLabel{count, x, width};
}
