#pragma once

#include <thread>

// Has fontconfig read its configuration on a thread of its own, from before Qt connects to the
// display. The first font anything asks for makes fontconfig parse every file of its configuration
// (dozens of XML files; about 5 ms, three quarters of the font database's start); begun here, the
// parse runs beside Qt's start-up, and Qt's font database finds it done. Fontconfig keeps one
// configuration for the process, whichever thread asks for it first.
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
