#pragma once

#include <cstdint>
#include <string>

#include "state/app_state.h"

// orvanel --render N --out FILE.png [--size WxH] [--font FACE:SIZE] [--top ROW] [--select START:END]
// [--night] lays article N out and paints its page off-screen into a PNG, as the reader would show
// it (with --night in night colours).

constexpr int RENDER_EXIT_OK = 0;     // the PNG was written
constexpr int RENDER_EXIT_FAILED = 1; // no Hebrew font, no memory, no article, or the PNG not written
constexpr int RENDER_EXIT_USAGE = 2;  // a command line that asks for something that does not exist

struct RenderOptions {
    int article;
    std::string outPath;
    int width;
    int height;
    std::u16string faceName; // empty: the first face that covers Hebrew
    int32_t fontSize;
    uint16_t topLine;
    uint16_t selStart;
    uint16_t selEnd;
    bool night;
};

// Reads argv[2..] (argv[1] is "--render"). False with a message in `error` when an argument is
// missing or malformed.
bool ParseRenderOptions(int argc, char** argv, RenderOptions* options, std::string* error);

// Runs the command: the process's exit status.
int RunRenderCommand(int argc, char** argv);
