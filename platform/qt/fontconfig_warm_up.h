#pragma once

#include <thread>

// Has fontconfig read its configuration on a thread of its own, from before Qt connects to the
// display. The first font anything asks for makes fontconfig parse every file of its configuration
// (dozens of XML files; about 5 ms, three quarters of the font database's start); begun here, the
// parse runs beside Qt's start-up, and Qt's font database finds it done. Fontconfig keeps one
// configuration for the process, whichever thread asks for it first, but a second thread that asks
// while the first still reads parses everything again and throws one copy away: whoever is about
// to need a font waits for the read with AwaitFontconfig.
class FontconfigWarmUp {
public:
    FontconfigWarmUp();
    ~FontconfigWarmUp();

    // Waits for the read to end. Qt's font database frees fontconfig's configuration as the
    // application goes, so the application's owner waits first.
    void Finish();

    FontconfigWarmUp(const FontconfigWarmUp&) = delete;
    FontconfigWarmUp& operator=(const FontconfigWarmUp&) = delete;

private:
    std::thread reading_;
};

// Waits for the read of the warm-up that runs, if any; to be called on the main thread before
// the first font is looked up.
void AwaitFontconfig();
