#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/application.h"

// Dialogs need the windowing system; Qt's offscreen platform needs no display. A run may bring a
// platform of its own (a screen of another resolution) through the environment.
int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    PlatformApplication application(argc, argv);
    application.AwaitStartUpReads(); // tests set their own environment
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
