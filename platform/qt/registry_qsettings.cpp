/*
 * Implements the registry calls on one QSettings file in the hive format, kept in the user's
 * configuration folder. Opening a key walks its backslash-separated path through the file's
 * groups, matching each level without regard to case, and leaves the key's QSettings inside that
 * group. Values then pass between the registry's typed byte buffers and the QVariants the hive
 * format stores: REG_DWORD as uint, REG_BINARY as QByteArray and REG_SZ as QString. Each set value
 * is synced to disk at once, and a failed sync is undone in memory. The caller owns each key until
 * RegistryCloseKey.
 */
#include "platform/registry.h"

#include <algorithm>

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QLatin1String>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "platform/qt/registry_hive_format.h"

// Made only by OpenKey; writable comes from the access the key was opened with.
struct RegistryKey {
    explicit RegistryKey(const QString& file);

    QSettings settings; // positioned in the key's group
    bool writable = false;
};

namespace {

constexpr QLatin1String HIVE_FILE("/Quillfen/Orvanel.ini");
constexpr uint32_t DWORD_SIZE = 4;
constexpr char16_t KEY_SEPARATOR = u'\\';
constexpr int BITS_PER_BYTE = 8;
constexpr uint32_t BYTE_MASK = 0xFF;

QSettings::Format HiveFormat()
{
    // Registered once, on first use, so every key shares the same format.
    static const QSettings::Format format =
        QSettings::registerFormat(QStringLiteral("ini"), ReadRegistryHive, WriteRegistryHive);
    return format;
}

QString HiveFilePath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // Without a configuration folder no key can be opened.
    if (folder.isEmpty()) {
        return {};
    }
    return folder + HIVE_FILE;
}

// QSettings reads "/" and "\" inside a name as group separators, and has no empty key names;
// such a name cannot be stored.
bool IsPlainName(const QString& name)
{
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\');
}

// The stored spelling of a name that equals the given one without regard to case; empty if none.
QString FindIgnoringCase(const QStringList& stored, const QString& name)
{
    for (const QString& candidate : stored) {
        if (candidate.compare(name, Qt::CaseInsensitive) == 0) {
            return candidate;
        }
    }
    return {};
}

RegistryKeyHandle OpenKey(const char16_t* path, uint32_t access, bool create)
{
    QString file = HiveFilePath();
    if (file.isEmpty() || path == nullptr) {
        return nullptr;
    }
    auto* key = new RegistryKey(file);
    // Never fall back to rewriting the file in place, where a failure would leave it cut.
    key->settings.setAtomicSyncRequired(true);
    key->writable = (access & KEY_SET_VALUE) != 0;
    // Empty levels are skipped, so "\Software\\Fonts\" walks Software, then Fonts.
    const QStringList names = QString::fromUtf16(path).split(KEY_SEPARATOR, Qt::SkipEmptyParts);
    for (const QString& name : names) {
        // An existing level keeps its stored spelling, so opening "software" enters the group
        // "Software" instead of making a second one.
        QString stored = FindIgnoringCase(key->settings.childGroups(), name);
        if (stored.isEmpty()) {
            // A missing level fails a plain open. A create accepts it only if QSettings can hold
            // the name, and the half-made key is deleted on failure.
            if (!create || !IsPlainName(name)) {
                delete key;
                return nullptr;
            }
            stored = name;
        }
        key->settings.beginGroup(stored);
    }
    return key;
}

void AppendLittleEndian(QByteArray& bytes, uint32_t value, int size)
{
    for (int i = 0; i < size; ++i) {
        // Least significant byte first: 0x12345678 gives 78 56 34 12.
        bytes.append(static_cast<char>((value >> (i * BITS_PER_BYTE)) & BYTE_MASK));
    }
}

// The value's type and bytes as the registry hands them out; false for a missing value or one
// that holds something the hive format does not make.
bool StoredValue(RegistryKeyHandle key, const char16_t* name, uint32_t* type, QByteArray* bytes)
{
    if (key == nullptr || name == nullptr) {
        return false;
    }
    QString stored = FindIgnoringCase(key->settings.childKeys(), QString::fromUtf16(name));
    if (stored.isEmpty()) {
        return false;
    }
    QVariant value = key->settings.value(stored);
    if (value.typeId() == QMetaType::QByteArray) {
        *type = REG_BINARY;
        *bytes = value.toByteArray();
        return true;
    }
    if (value.typeId() == QMetaType::UInt) {
        *type = REG_DWORD;
        AppendLittleEndian(*bytes, value.toUInt(), DWORD_SIZE);
        return true;
    }
    if (value.typeId() != QMetaType::QString) {
        return false;
    }
    QString text = value.toString();
    *type = REG_SZ;
    // Each UTF-16 unit is two little-endian bytes, followed by a two-byte terminator: "Hi" gives
    // 48 00 69 00 00 00, six bytes.
    for (QChar unit : text) {
        AppendLittleEndian(*bytes, unit.unicode(), sizeof(char16_t));
    }
    AppendLittleEndian(*bytes, 0, sizeof(char16_t));
    return true;
}

uint32_t ReadLittleEndian(const uint8_t* data, int size)
{
    uint32_t value = 0;
    for (int i = 0; i < size; ++i) {
        value |= static_cast<uint32_t>(data[i]) << (i * BITS_PER_BYTE);
    }
    return value;
}

bool ValueToStore(uint32_t type, const uint8_t* data, uint32_t size, QVariant* value)
{
    // A null buffer is accepted only with size zero, which makes an empty text or binary value.
    if (data == nullptr && size != 0) {
        return false;
    }
    switch (type) {
    case REG_SZ: {
        QString text;
        // Reads whole two-byte units and ignores an odd last byte. One trailing terminator is
        // removed, so the six bytes above read back as "Hi", and size 0 gives an empty text.
        for (uint32_t i = 0; i + 1 < size; i += sizeof(char16_t)) {
            text.append(QChar(static_cast<char16_t>(ReadLittleEndian(data + i, sizeof(char16_t)))));
        }
        if (text.endsWith(QChar(u'\0'))) {
            text.chop(1);
        }
        *value = text;
        return true;
    }
    case REG_DWORD:
        // A DWORD must be exactly four bytes; any other size is refused.
        if (size != DWORD_SIZE) {
            return false;
        }
        *value = static_cast<uint>(ReadLittleEndian(data, DWORD_SIZE));
        return true;
    case REG_BINARY:
        *value = QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
        return true;
    default:
        return false;
    }
}

} // namespace

RegistryKey::RegistryKey(const QString& file) : settings(file, HiveFormat()) {}

RegistryKeyHandle RegistryOpenKey(const char16_t* path, uint32_t access)
{
    return OpenKey(path, access, false);
}

RegistryKeyHandle RegistryCreateKey(const char16_t* path, uint32_t access)
{
    return OpenKey(path, access, true);
}

void RegistryCloseKey(RegistryKeyHandle key)
{
    delete key;
}

bool RegistryQueryValue(RegistryKeyHandle key, const char16_t* name, uint32_t* type, uint8_t* data,
                        uint32_t* size)
{
    uint32_t storedType = 0;
    QByteArray bytes;
    if (!StoredValue(key, name, &storedType, &bytes)) {
        return false;
    }
    auto storedSize = static_cast<uint32_t>(bytes.size());
    // With no buffer, only the type and size are reported, so a caller can learn the size first. A
    // buffer smaller than the value gets nothing copied: the needed size goes back in *size and
    // the call fails, so a six-byte text with *size 4 sets *size to 6.
    if (data != nullptr) {
        if (size == nullptr || *size < storedSize) {
            if (size != nullptr) {
                *size = storedSize;
            }
            return false;
        }
        std::copy(bytes.cbegin(), bytes.cend(), reinterpret_cast<char*>(data));
    }
    if (type != nullptr) {
        *type = storedType;
    }
    if (size != nullptr) {
        *size = storedSize;
    }
    return true;
}

bool RegistrySetValue(RegistryKeyHandle key, const char16_t* name, uint32_t type, const uint8_t* data,
                      uint32_t size)
{
    // A key opened without KEY_SET_VALUE refuses every write.
    if (key == nullptr || !key->writable || name == nullptr) {
        return false;
    }
    QString given = QString::fromUtf16(name);
    QVariant value;
    if (!IsPlainName(given) || !ValueToStore(type, data, size, &value)) {
        return false;
    }
    QString stored = FindIgnoringCase(key->settings.childKeys(), given);
    QVariant previous = stored.isEmpty() ? QVariant() : key->settings.value(stored);
    // A name that matches a stored one without regard to case overwrites it, keeping the stored
    // spelling.
    QString valueName = stored.isEmpty() ? given : stored;
    key->settings.setValue(valueName, value);
    // The file's folder may not exist yet; it is made before sync writes the file.
    QDir().mkpath(QFileInfo(key->settings.fileName()).absolutePath());
    key->settings.sync();
    if (key->settings.status() == QSettings::NoError) {
        return true;
    }
    // QSettings keeps the unwritten change in its shared cache of the file and would show it to
    // later reads and write it with the next value; take it back so the value stays as it was.
    if (previous.isValid()) {
        key->settings.setValue(valueName, previous);
    } else {
        key->settings.remove(valueName);
    }
    return false;
}
