#include "platform/qt/fontconfig_warm_up.h"

#include <fontconfig/fontconfig.h>

FontconfigWarmUp::FontconfigWarmUp() : reading_([] { FcInit(); }) {}

FontconfigWarmUp::~FontconfigWarmUp()
{
    Finish();
}

// The configuration is fontconfig's; only the thread that read it ends here.
void FontconfigWarmUp::Finish()
{
    if (reading_.joinable()) {
        reading_.join();
    }
}
