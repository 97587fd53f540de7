#pragma once

#include <memory>

// The host's windowing system, the real message box and the quit handling, for the life of this
// object. Make exactly one in main, before any window, with main's arguments (the host may take
// its own from them); it must end before main returns, so that the host shuts down while
// everything it uses still exists, not among the exit handlers.
class PlatformApplication {
public:
    PlatformApplication(int& argc, char** argv);
    ~PlatformApplication();
    // Waits for what the host reads on a thread of its own while it starts (the font
    // configuration, which looks at the environment): a program that changes its environment
    // afterwards, as tests do, waits first.
    void AwaitStartUpReads();

    PlatformApplication(const PlatformApplication&) = delete;
    PlatformApplication& operator=(const PlatformApplication&) = delete;

private:
    struct Host;
    std::unique_ptr<Host> host_;
};
