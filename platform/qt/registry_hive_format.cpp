/*
 * Converts between a QSettings map and the text form described in the header. Reading splits the
 * UTF-8 text into lines and tracks the current section as a group. It turns each value line into a
 * typed QVariant under group/name. Writing groups the map by each key's part before its last "/",
 * encodes each value, and writes the sections in key order. Quote and ReadQuoted undo each other,
 * and the three forms EncodeValue writes are ones DecodeValue reads back as the same types.
 */
#include "platform/qt/registry_hive_format.h"

#include <QByteArray>
#include <QChar>
#include <QFileDevice>
#include <QLatin1String>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariant>

namespace {

constexpr QLatin1String DWORD_PREFIX("dword:");
constexpr QLatin1String HEX_PREFIX("hex:");
constexpr int DWORD_DIGITS = 8;
constexpr int BYTE_DIGITS = 2;
constexpr int UNIT_DIGITS = 4;
constexpr int HEX_BASE = 16;
constexpr char16_t QUOTE = u'"';
constexpr char16_t ESCAPE = u'\\';
constexpr char16_t UNIT_ESCAPE = u'u';
constexpr char16_t SECTION_OPEN = u'[';
constexpr char16_t SECTION_CLOSE = u']';
constexpr char16_t ASSIGN = u'=';
constexpr char16_t BYTE_SEPARATOR = u',';
constexpr char16_t REGISTRY_SEPARATOR = u'\\';
constexpr char16_t SETTINGS_SEPARATOR = u'/'; // QSettings' group separator
constexpr char16_t FIRST_PRINTABLE = 0x20;
constexpr char16_t DELETE_CHARACTER = 0x7F;

bool IsCommentOrEmpty(QStringView line)
{
    return line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#');
}

bool NeedsEscape(char16_t unit)
{
    return unit < FIRST_PRINTABLE || unit == DELETE_CHARACTER || QChar::isSurrogate(unit);
}

QString Quote(const QString& text)
{
    QString quoted(QUOTE);
    for (QChar c : text) {
        char16_t unit = c.unicode();
        if (unit == QUOTE || unit == ESCAPE) {
            quoted += ESCAPE;
            quoted += c;
        } else if (NeedsEscape(unit)) {
            quoted += ESCAPE;
            quoted += UNIT_ESCAPE;
            quoted += QString::number(unit, HEX_BASE).rightJustified(UNIT_DIGITS, u'0');
        } else {
            quoted += c;
        }
    }
    quoted += QUOTE;
    return quoted;
}

// Reads a quoted text starting at line[*pos] (the opening quote); *pos ends after the closing one.
bool ReadQuoted(QStringView line, qsizetype* pos, QString* text)
{
    qsizetype i = *pos + 1;
    text->clear();
    while (i < line.size()) {
        char16_t unit = line[i].unicode();
        if (unit == QUOTE) {
            *pos = i + 1;
            return true;
        }
        if (unit != ESCAPE) {
            *text += line[i];
            ++i;
            continue;
        }
        if (i + 1 >= line.size()) {
            return false;
        }
        if (line[i + 1].unicode() != UNIT_ESCAPE) {
            *text += line[i + 1];
            i += 2;
            continue;
        }
        if (i + 2 + UNIT_DIGITS > line.size()) {
            return false;
        }
        bool ok = false;
        auto escaped = static_cast<char16_t>(line.mid(i + 2, UNIT_DIGITS).toUInt(&ok, HEX_BASE));
        if (!ok) {
            return false;
        }
        *text += QChar(escaped);
        i += 2 + UNIT_DIGITS;
    }
    // The line ended before a closing quote.
    return false;
}

QString EncodeBytes(const QByteArray& bytes)
{
    QString text = HEX_PREFIX;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (i != 0) {
            text += BYTE_SEPARATOR;
        }
        // Each byte is written as two lowercase hex digits, so bytes 5 and 255 give hex:05,ff.
        text += QString::number(static_cast<uint8_t>(bytes[i]), HEX_BASE).rightJustified(BYTE_DIGITS, u'0');
    }
    return text;
}

bool DecodeBytes(QStringView text, QByteArray* bytes)
{
    // The prefix is skipped by length alone, since DecodeValue matched it without regard to case;
    // "hex:" with nothing after it gives an empty array.
    QStringView list = text.mid(HEX_PREFIX.size()).trimmed();
    if (list.isEmpty()) {
        return true;
    }
    for (QStringView item : list.split(BYTE_SEPARATOR)) {
        item = item.trimmed();
        bool ok = false;
        uint value = item.toUInt(&ok, HEX_BASE);
        // More than two digits (hex:100) or an empty item (hex:05,,06) makes the whole value
        // unreadable.
        if (!ok || item.size() > BYTE_DIGITS) {
            return false;
        }
        bytes->append(static_cast<char>(value));
    }
    return true;
}

bool EncodeValue(const QVariant& value, QString* text)
{
    switch (value.typeId()) {
    case QMetaType::UInt:
        *text = DWORD_PREFIX + QString::number(value.toUInt(), HEX_BASE).rightJustified(DWORD_DIGITS, u'0');
        return true;
    case QMetaType::QByteArray:
        *text = EncodeBytes(value.toByteArray());
        return true;
    case QMetaType::QString:
        *text = Quote(value.toString());
        return true;
    // Any other QVariant type cannot be written, and this fails the whole write.
    default:
        return false;
    }
}

bool DecodeValue(QStringView text, QVariant* value)
{
    if (text.startsWith(QUOTE)) {
        qsizetype pos = 0;
        QString quoted;
        // Anything but spaces after the closing quote rejects the value.
        if (!ReadQuoted(text, &pos, &quoted) || !text.mid(pos).trimmed().isEmpty()) {
            return false;
        }
        *value = quoted;
        return true;
    }
    // Only exactly eight digits make a DWORD; "dword:800", or digits that do not parse, fall
    // through and are kept as plain text.
    if (text.startsWith(DWORD_PREFIX, Qt::CaseInsensitive) && text.size() == DWORD_PREFIX.size() + DWORD_DIGITS) {
        bool ok = false;
        uint number = text.mid(DWORD_PREFIX.size()).toUInt(&ok, HEX_BASE);
        if (ok) {
            *value = number;
            return true;
        }
    }
    if (text.startsWith(HEX_PREFIX, Qt::CaseInsensitive)) {
        QByteArray bytes;
        if (!DecodeBytes(text, &bytes)) {
            return false;
        }
        *value = bytes;
        return true;
    }
    *value = text.toString();
    return true;
}

// A value line: its name and value; false for a line that cannot be read.
bool ReadValueLine(QStringView line, QString* name, QVariant* value)
{
    qsizetype pos = 0;
    if (line.startsWith(QUOTE)) {
        if (!ReadQuoted(line, &pos, name)) {
            return false;
        }
        while (pos < line.size() && line[pos].isSpace()) {
            ++pos;
        }
        // A quoted name must be followed by "=", with only spaces allowed between them.
        if (pos >= line.size() || line[pos] != ASSIGN) {
            return false;
        }
    } else {
        pos = line.indexOf(ASSIGN);
        // A line without "=" (pos -1), or one starting with it (pos 0), has no name.
        if (pos <= 0) {
            return false;
        }
        *name = line.left(pos).trimmed().toString();
    }
    // QSettings would take a separator inside a name for a group.
    if (name->isEmpty() || name->contains(SETTINGS_SEPARATOR) || name->contains(REGISTRY_SEPARATOR)) {
        return false;
    }
    return DecodeValue(line.mid(pos + 1).trimmed(), value);
}

// The levels of a section's key are the names between separators, of either kind. An empty level
// ("[\Software\]", "[/Software]") is left out: the writer can only write levels that have a
// name, and a key with an empty level would read back as another key after the next exit.
QString SectionToGroup(QStringView section)
{
    QStringList names;
    // For example "\Software//Fonts\" gives Software/Fonts.
    for (QStringView part : section.split(REGISTRY_SEPARATOR, Qt::SkipEmptyParts)) {
        for (QStringView name : part.split(SETTINGS_SEPARATOR, Qt::SkipEmptyParts)) {
            names += name.toString();
        }
    }
    return names.join(SETTINGS_SEPARATOR);
}

} // namespace

bool ReadRegistryHive(QIODevice& device, QSettings::SettingsMap& map)
{
    const QString text = QString::fromUtf8(device.readAll());
    QString group;
    // Trimming each line also drops a carriage return left before the newline.
    for (QStringView line : QStringView(text).split(u'\n')) {
        line = line.trimmed();
        if (IsCommentOrEmpty(line)) {
            continue;
        }
        if (line.startsWith(SECTION_OPEN)) {
            if (line.endsWith(SECTION_CLOSE)) {
                // A section line without a closing "]" changes nothing, so the values after it
                // stay in the previous group; "[]" returns to the top level.
                group = SectionToGroup(line.mid(1, line.size() - 2));
            }
            continue;
        }
        QString name;
        QVariant value;
        if (ReadValueLine(line, &name, &value)) {
            // A name that appears twice in one section keeps its later value, because insert
            // replaces the earlier one.
            map.insert(group.isEmpty() ? name : group + SETTINGS_SEPARATOR + name, value);
        }
    }
    // Unreadable lines are dropped instead of failing the read, so the result is always true.
    return true;
}

bool WriteRegistryHive(QIODevice& device, const QSettings::SettingsMap& map)
{
    QMap<QString, QList<QPair<QString, QString>>> sections;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        qsizetype slash = it.key().lastIndexOf(SETTINGS_SEPARATOR);
        // Key Software/Fonts/Size goes to section Software\Fonts with name Size. A key without "/"
        // goes to an empty section, written as "[]", which reads back as the top level.
        QString section = slash < 0 ? QString() : it.key().left(slash);
        QString line;
        if (!EncodeValue(it.value(), &line)) {
            return false;
        }
        sections[section.replace(SETTINGS_SEPARATOR, REGISTRY_SEPARATOR)].append({it.key().mid(slash + 1), line});
    }
    QString text;
    // QMap keeps the sections sorted by name, and a blank line separates each section from the one
    // before it.
    for (auto section = sections.cbegin(); section != sections.cend(); ++section) {
        if (!text.isEmpty()) {
            text += u'\n';
        }
        text += SECTION_OPEN + section.key() + SECTION_CLOSE + u'\n';
        for (const auto& [name, value] : section.value()) {
            text += Quote(name) + ASSIGN + value + u'\n';
        }
    }
    const QByteArray bytes = text.toUtf8();
    // A partial write counts as a failure.
    if (device.write(bytes) != bytes.size()) {
        return false;
    }
    auto* file = qobject_cast<QFileDevice*>(&device);
    // Only a file device is flushed here; any other device counts as written once it accepted
    // every byte.
    return file == nullptr || file->flush();
}
