/*
 * Translates interface texts into Hebrew from a compiled translation linked into the program, but
 * only while the interface language is Hebrew. A text is first looked up whole. Failing that, each
 * space-led run that starts with a digit is swapped for %1, %2, ..., the pattern is looked up, and
 * the runs are put back into the Hebrew. The language comes from the environment on first use
 * unless SetInterfaceLanguage chose it, and a text without a translation comes back in English.
 */
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <cstddef>
#include <optional>

#include "platform/qt/qt_text.h"
#include "platform/translation.h"

// The compiled translation, built into the program (platform/qt/translations).
extern const unsigned char HEBREW_TRANSLATION_QM[];
extern const std::size_t HEBREW_TRANSLATION_QM_SIZE;

namespace {

// The one context the translation keeps its texts in.
constexpr const char* CONTEXT = "Orvanel";

// Empty until the first call to CurrentInterfaceLanguage or SetInterfaceLanguage.
std::optional<InterfaceLanguage> chosenLanguage;

const QTranslator& HebrewTranslator()
{
    // Loaded once, on first use, and kept for the life of the program.
    static QTranslator* translator = [] {
        auto* loaded = new QTranslator;
        (void)loaded->load(HEBREW_TRANSLATION_QM, static_cast<int>(HEBREW_TRANSLATION_QM_SIZE));
        return loaded;
    }();
    return *translator;
}

QString Lookup(const QString& english)
{
    return HebrewTranslator().translate(CONTEXT, english.toUtf8().constData());
}

bool StartsNumber(QChar unit) { return unit >= QLatin1Char('0') && unit <= QLatin1Char('9'); }

// The text with every run that starts with a digit (up to the next space) as %1, %2, ...; the
// runs go to `numbers`.
QString Numbered(const QString& text, QStringList* numbers)
{
    QString pattern;
    for (qsizetype at = 0; at < text.size();) {
        // A run counts only at the start or right after a space, so "A4" stays literal while "Page
        // 12 of 30" becomes "Page %1 of %2" with runs 12 and 30.
        if (!StartsNumber(text[at]) || (at > 0 && !text[at - 1].isSpace())) {
            pattern += text[at++];
            continue;
        }
        qsizetype end = at;
        while (end < text.size() && !text[end].isSpace()) {
            ++end;
        }
        numbers->append(text.mid(at, end - at));
        pattern += QLatin1Char('%') + QString::number(numbers->size());
        at = end;
    }
    return pattern;
}

// The Hebrew of `english`, or an empty string when the translation has none.
QString Hebrew(const QString& english)
{
    QString found = Lookup(english);
    if (!found.isEmpty()) {
        return found;
    }
    QStringList numbers;
    const QString pattern = Numbered(english, &numbers);
    if (numbers.isEmpty() || (found = Lookup(pattern)).isEmpty()) {
        return {};
    }
    // Replaced from the highest number down, so that %1 does not eat the start of %10.
    for (qsizetype i = numbers.size(); i > 0; --i) {
        found.replace(QLatin1Char('%') + QString::number(i), numbers[i - 1]);
    }
    return found;
}

} // namespace

InterfaceLanguage CurrentInterfaceLanguage()
{
    if (!chosenLanguage) {
        chosenLanguage = InterfaceLanguageOfEnvironment();
    }
    return *chosenLanguage;
}

void SetInterfaceLanguage(InterfaceLanguage language) { chosenLanguage = language; }

std::u16string TranslateText(std::u16string_view english)
{
    if (english.empty() || CurrentInterfaceLanguage() != InterfaceLanguage::HEBREW) {
        return std::u16string(english);
    }
    const QString hebrew = Hebrew(ToQString(english));
    return hebrew.isEmpty() ? std::u16string(english) : hebrew.toStdU16String();
}

bool HasHebrewTranslation(std::u16string_view english) { return !Hebrew(ToQString(english)).isEmpty(); }
