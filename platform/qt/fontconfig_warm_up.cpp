#include "platform/qt/fontconfig_warm_up.h"

#include <fontconfig/fontconfig.h>

namespace {

// The warm-up of the application, for the main thread's wait; there is one at a time.
FontconfigWarmUp* running = nullptr;

} // namespace

FontconfigWarmUp::FontconfigWarmUp() : reading_([] { FcInit(); })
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
