#pragma once

#include <QChar>
#include <QRect>
#include <QString>

#include <string_view>

#include "platform/device_context.h"
#include "platform/translation.h"

// Text and rectangles between our layer's records and Qt's.

inline QString ToQString(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// An interface text (a resource's, a message's) in the interface's language.
inline QString Translated(std::u16string_view english) { return ToQString(TranslateText(english)); }

constexpr char16_t LEFT_TO_RIGHT_OVERRIDE = 0x202D;
constexpr char16_t POP_DIRECTIONAL_FORMATTING = 0x202C;

// Qt runs the bidi algorithm over everything it draws or measures; wrapped like this, the units
// keep the order they are given in. Nothing to wrap gives nothing.
inline QString InGivenOrder(std::u16string_view text)
{
    if (text.empty()) {
        return {};
    }
    QString wrapped;
    wrapped.reserve(static_cast<qsizetype>(text.size()) + 2);
    wrapped.append(QChar(LEFT_TO_RIGHT_OVERRIDE));
    wrapped.append(ToQString(text));
    wrapped.append(QChar(POP_DIRECTIONAL_FORMATTING));
    return wrapped;
}

// The text of a widget that shows InGivenOrder's result, without the wrapping.
inline QString WithoutOrderMarks(QString text)
{
    if (text.startsWith(QChar(LEFT_TO_RIGHT_OVERRIDE))) {
        text.remove(0, 1);
    }
    if (text.endsWith(QChar(POP_DIRECTIONAL_FORMATTING))) {
        text.chop(1);
    }
    return text;
}

// Our rectangles exclude their right and bottom edges; Qt's include them.
inline QRect ToQRect(const Rect& rect)
{
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

inline Rect ToRect(const QRect& rect)
{
    return {rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1};
}
