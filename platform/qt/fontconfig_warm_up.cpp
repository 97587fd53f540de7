#include "platform/qt/fontconfig_warm_up.h"

#include <fontconfig/fontconfig.h>

FontconfigWarmUp::FontconfigWarmUp() : reading_([] { FcInit(); }) {}

// The configuration is fontconfig's, kept for the whole run; only the thread that read it ends here.
FontconfigWarmUp::~FontconfigWarmUp()
{
    reading_.join();
}
