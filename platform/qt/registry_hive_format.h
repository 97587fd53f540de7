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
// In the settings map a DWORD is a uint, binary a QByteArray and text a QString, under the key's
// levels joined with "/"; a section's levels are the names between its separators ("\" or "/"),
// so an empty one ("[\Software\]") is none.
// Quoted names and texts escape "\" and '"' with a backslash, and control characters and lone
// surrogates as \uHHHH. By hand, a name or a value may also be written without quotes: such a
// value (a number typed as 2048, say) is text. Empty lines and lines starting with ";" or "#" are
// skipped, and so are lines that cannot be read.
//
// With QSettings' own INI writer, a write that ran out of disk space was reported as done and the
// cut file renamed over the whole one (seen with Qt 6.4). This writer flushes the file itself and
// reports a failure, so QSettings discards its temporary file and the old one stays.

bool ReadRegistryHive(QIODevice& device, QSettings::SettingsMap& map);
bool WriteRegistryHive(QIODevice& device, const QSettings::SettingsMap& map);
