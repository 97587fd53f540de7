#pragma once

#include <string>
#include <string_view>

#include "platform/file_dialog.h"

// GetSaveFileName over QFileDialog: the desktop's own dialog where it offers one, Qt's otherwise.
bool ShowQtSaveFileDialog(WindowHandle owner, std::u16string_view title, std::u16string_view suggestedName,
                          const SaveFileKind* kinds, int kindCount, std::string* path);
