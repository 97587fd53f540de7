#include "platform/qt/fontconfig_warm_up.h"

#include <fontconfig/fontconfig.h>
#include <malloc.h>

namespace {

// The warm-up of the application, for the main thread's wait; there is one at a time.
FontconfigWarmUp* running = nullptr;

// One malloc arena for the process: the read's thread would otherwise get an arena of its own,
// and the parse's freed temporaries would stay resident there (about 150 KiB at the first paint)
// instead of being reused by the main thread. The reader's threads allocate little besides.
std::thread StartReading()
{
    mallopt(M_ARENA_MAX, 1);
    return std::thread([] { FcInit(); });
}

} // namespace

FontconfigWarmUp::FontconfigWarmUp() : reading_(StartReading())
{
    running = this;
}

FontconfigWarmUp::~FontconfigWarmUp()
{
    Finish();
    if (running == this) {
        running = nullptr;
    }
}

// The configuration is fontconfig's; only the thread that read it ends here.
void FontconfigWarmUp::Finish()
{
    if (reading_.joinable()) {
        reading_.join();
    }
}

void AwaitFontconfig()
{
    if (running != nullptr) {
        running->Finish();
    }
}
