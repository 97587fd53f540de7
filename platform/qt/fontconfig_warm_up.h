#pragma once

#include <thread>

// Has fontconfig read its configuration on a thread of its own, from before Qt connects to the
// display. The first font anything asks for makes fontconfig parse every file of its configuration
// (some 60 XML files; about 5 ms, two thirds of the font database's start); begun here, the parse
// runs beside Qt's start-up, and Qt's font database finds it done. Fontconfig makes its
// configuration once, whichever thread asks first.
class FontconfigWarmUp {
public:
    FontconfigWarmUp();
    ~FontconfigWarmUp();

    FontconfigWarmUp(const FontconfigWarmUp&) = delete;
    FontconfigWarmUp& operator=(const FontconfigWarmUp&) = delete;

private:
    std::thread reading_;
};
