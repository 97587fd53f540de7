#include "platform/file_dialog.h"

namespace {

SaveFileHandler installedHandler = nullptr;
SaveFileHandler testHook = nullptr;

} // namespace

bool GetSaveFileName(WindowHandle owner, std::u16string_view title, const SaveFileKind* kinds, int kindCount,
                     std::string* path)
{
    if (testHook != nullptr) {
        return testHook(owner, title, kinds, kindCount, path);
    }
    return installedHandler != nullptr && installedHandler(owner, title, kinds, kindCount, path);
}

SaveFileHandler SetSaveFileHandler(SaveFileHandler handler)
{
    SaveFileHandler previous = installedHandler;
    installedHandler = handler;
    return previous;
}

SaveFileHandler SetSaveFileTestHook(SaveFileHandler hook)
{
    SaveFileHandler previous = testHook;
    testHook = hook;
    return previous;
}
