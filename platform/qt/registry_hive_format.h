#pragma once

#include <QIODevice>
#include <QSettings>

// The text form of the registry hive file, read and written by QSettings through these two
// functions (QSettings::registerFormat). One section a key, values typed as in registry export
// files, UTF-8:
//
//   [Software\Quillfen\Orvanel]
//   "Flags"=dword:d1140040
//   "FontName"="Frank Ruehl"
//   "Bookmarks"=hex:05,00,02,00,00,00
//
// In the settings map a DWORD is a uint, binary a QByteArray and text a QString.
// Quoted names and texts escape "\" and '"' with a backslash, and control characters and lone
// surrogates as \uHHHH. By hand, a name or a value may also be written without quotes: such a
// value (a number typed as 2048, say) is text. Empty lines and lines starting with ";" or "#" are
// skipped, and so are lines that cannot be read.
//
// QSettings' own INI writer can report success for a file that a full disk cut short (the
// buffered rest is lost in the final flush of its QSaveFile, unchecked); this writer flushes
// itself and reports the failure, so QSettings discards the temporary file and keeps the old one.

bool ReadRegistryHive(QIODevice& device, QSettings::SettingsMap& map);
bool WriteRegistryHive(QIODevice& device, const QSettings::SettingsMap& map);
