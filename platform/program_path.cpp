#include "platform/program_path.h"

#include <climits>
#include <unistd.h>

#include "platform/text_encoding.h"

std::u16string ProgramPath()
{
    char path[PATH_MAX];
    ssize_t length = readlink("/proc/self/exe", path, sizeof path);
    // A full buffer may hold a cut path, which is worse than none.
    if (length <= 0 || static_cast<size_t>(length) >= sizeof path) {
        return {};
    }
    return Utf8ToUtf16(std::string_view(path, static_cast<size_t>(length)));
}
