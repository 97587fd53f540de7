/*
 * Holds a single quit request in globals. A second PostQuitMessage before the request is taken
 * overwrites the code, and any installed handler is told at once.
 */
#include "platform/message_loop.h"

namespace {

bool quitPosted = false;
int quitCode = 0;
QuitHandler quitHandler = nullptr;

} // namespace

void PostQuitMessage(int exitCode)
{
    quitPosted = true;
    quitCode = exitCode;
    if (quitHandler != nullptr) {
        quitHandler(exitCode);
    }
}

bool QuitRequested()
{
    return quitPosted;
}

int TakeQuitRequest()
{
    quitPosted = false;
    return quitCode;
}

QuitHandler SetQuitHandler(QuitHandler handler)
{
    QuitHandler previous = quitHandler;
    quitHandler = handler;
    return previous;
}
