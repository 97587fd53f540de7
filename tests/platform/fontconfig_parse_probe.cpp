// Preloaded into the reader by fontconfig_read_once.sh: each XML parser fontconfig makes, one a
// file of its configuration, is named on standard error with the thread that made it, and made
// slowly, so that a second thread that starts reading while the first still reads always shows.
#include <dlfcn.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

constexpr auto DELAY_PER_FILE = std::chrono::milliseconds(2);

} // namespace

// Expat's own: XML_Parser XML_ParserCreate(const XML_Char* encoding), both pointers here.
extern "C" __attribute__((visibility("default"))) void* XML_ParserCreate(const char* encoding)
{
    using Create = void* (*)(const char*);
    static const auto create = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "XML_ParserCreate"));
    std::fprintf(stderr, "xml parser made by thread %ld\n", static_cast<long>(gettid()));
    std::this_thread::sleep_for(DELAY_PER_FILE);
    return create(encoding);
}
