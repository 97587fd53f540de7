/*
 * Routes GetSaveFileName to a test hook when one is set, else to the installed handler. Both
 * setters return the function they replace, so a caller can put it back afterwards.
 */
#include "platform/file_dialog.h"

namespace {

SaveFileHandler installedHandler = nullptr;
SaveFileHandler testHook = nullptr;

} // namespace

bool GetSaveFileName(WindowHandle owner, std::u16string_view title, std::u16string_view suggestedName,
                     const SaveFileKind* kinds, int kindCount, std::string* path)
{
    if (testHook != nullptr) {
        return testHook(owner, title, suggestedName, kinds, kindCount, path);
    }
    // With neither function set, the call returns false and leaves path untouched.
    return installedHandler != nullptr && installedHandler(owner, title, suggestedName, kinds, kindCount, path);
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
