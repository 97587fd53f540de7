/*
 * Routes message boxes to the test hook first, else to the installed handler, else to standard
 * error with IDOK as the answer. Both setters swap a global and return the previous one, so a
 * caller can put it back.
 */
#include "platform/message_box.h"

#include <cstdio>
#include <string>

#include "platform/text_encoding.h"

namespace {

MessageBoxHandler installedHandler = nullptr;
MessageBoxHandler testHook = nullptr;

} // namespace

int ShowMessageBox(WindowHandle owner, std::u16string_view text, const char16_t* caption, unsigned type)
{
    if (testHook != nullptr) {
        return testHook(owner, text, caption, type);
    }
    if (installedHandler != nullptr) {
        return installedHandler(owner, text, caption, type);
    }
    // This fallback prints only the text; the caption and type are dropped.
    std::fprintf(stderr, "%s\n", Utf16ToUtf8(text).c_str());
    return IDOK;
}

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler)
{
    MessageBoxHandler previous = installedHandler;
    installedHandler = handler;
    return previous;
}

MessageBoxHandler SetMessageBoxTestHook(MessageBoxHandler hook)
{
    MessageBoxHandler previous = testHook;
    testHook = hook;
    return previous;
}
