#pragma once

// The host's start: the windowing system, the real message box and the quit handling.
// Call once, before any window, with main's arguments (the host may take its own from them).
void InitPlatformApplication(int& argc, char** argv);
