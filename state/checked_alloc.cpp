#include "state/checked_alloc.h"

#include <cstdlib>

#include "platform/message_box.h"

namespace {

ExitSequence outOfMemoryExit = nullptr;

} // namespace

ExitSequence SetOutOfMemoryExit(ExitSequence exitSequence)
{
    ExitSequence previous = outOfMemoryExit;
    outOfMemoryExit = exitSequence;
    return previous;
}

void* CheckedAlloc(size_t size)
{
    // malloc may answer a request for nothing with null, which must not read as running out.
    void* block = std::malloc(size != 0 ? size : 1);
    if (block == nullptr) {
        ShowMessageBox(nullptr, u"There is not enough memory, aborting", u"Error", MB_ICONHAND | MB_OK);
        if (outOfMemoryExit != nullptr) {
            outOfMemoryExit();
        }
    }
    return block;
}
