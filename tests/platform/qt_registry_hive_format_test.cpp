#include <QBuffer>
#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QStringList>

#include <ostream>

#include <gtest/gtest.h>

#include "platform/qt/registry_hive_format.h"

// Keys in a failure message as text rather than bytes; found by the printer next to QString.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

QSettings::SettingsMap Read(const QByteArray& text)
{
    QBuffer device;
    device.setData(text);
    device.open(QIODevice::ReadOnly);
    QSettings::SettingsMap map;
    EXPECT_TRUE(ReadRegistryHive(device, map));
    return map;
}

QByteArray Write(const QSettings::SettingsMap& map)
{
    QBuffer device;
    device.open(QIODevice::WriteOnly);
    EXPECT_TRUE(WriteRegistryHive(device, map));
    return device.data();
}

struct SectionCase {
    const char* section;
    const char* key; // where the value below the section lands
};

// A section's names are the levels of the key, whichever separator parts them and however many:
// an empty level is one the writer could not write back, and QSettings never asks for one.
TEST(RegistryHiveFormatTest, SectionNamesAreTheLevelsBetweenSeparators)
{
    const SectionCase cases[] = {
        {"[Software\\Quillfen\\Orvanel]", "Software/Quillfen/Orvanel/Flags"},
        {"[Software/Quillfen/Orvanel]", "Software/Quillfen/Orvanel/Flags"},
        {"[\\Software\\\\Quillfen\\]", "Software/Quillfen/Flags"},
        {"[/Software//Quillfen/]", "Software/Quillfen/Flags"},
        {"[Software\\/Quillfen]", "Software/Quillfen/Flags"},
        {"[ a b \\c]]", " a b /c]/Flags"},
        {"[]", "Flags"},
        {"[/]", "Flags"},
    };
    for (const SectionCase& c : cases) {
        QSettings::SettingsMap map = Read(QByteArray(c.section) + "\n\"Flags\"=dword:00000001\n");
        EXPECT_EQ(map.keys(), QStringList{QString::fromUtf8(c.key)}) << c.section;
    }
}

// The settings are written back at every exit: what one read finds must come back from the
// file written of it, of the same type, under the same key, and be written the same way again.
TEST(RegistryHiveFormatTest, WhatIsReadIsWrittenBackWhole)
{
    const char* files[] = {
        "[Software\\Quillfen]\n\"FullScreen\"=dword:00000001\n\n"
        "[Software\\Quillfen\\Orvanel]\n\"Bookmarks\"=hex:05,00,02,00\n\"FontName\"=\"Frank Ruehl\"\n",
        "; by hand\r\n[Software\\Quillfen\\Orvanel]\r\nFlags = 2048\r\nLesson=DWORD:0000000C\r\n"
        "\"Bookmarks\" = HEX: 5, 0\r\nEmpty=\r\n\"Odd \\\"name\\\"\"=\"\\u0001\\ud800\\\\ \xd7\xa9\"\r\n",
        "Top=1\n[]\n\"Name\"=\"\"\n[Software\\/Quillfen]\n\"Flags\"=hex:\n",
        "[/Software\\Quillfen]\n\"FullScreen\"=dword:00000001\n[Software//Quillfen\\Orvanel/]\nFlags=dword:00000002\n",
    };
    for (const char* file : files) {
        const QSettings::SettingsMap first = Read(file);
        ASSERT_FALSE(first.isEmpty()) << file;
        const QByteArray written = Write(first);
        const QSettings::SettingsMap second = Read(written);
        ASSERT_EQ(second.keys(), first.keys()) << file << "\nwritten as\n" << written.constData();
        for (auto it = first.cbegin(); it != first.cend(); ++it) {
            EXPECT_EQ(second.value(it.key()).typeId(), it.value().typeId()) << it.key().toStdString();
            EXPECT_EQ(second.value(it.key()), it.value()) << it.key().toStdString();
        }
        EXPECT_EQ(Write(second), written) << file;
    }
}

} // namespace
