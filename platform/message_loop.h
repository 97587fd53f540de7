#pragma once

struct AcceleratorResource;

// The thread's message queue.

// Asks the message loop to end with that exit code once it reaches the request.
void PostQuitMessage(int exitCode);

// True once a quit request has been posted and not yet taken by a loop.
bool QuitRequested();

// Takes the posted request: its exit code; QuitRequested is false afterwards.
int TakeQuitRequest();

// The running loop's way of ending (installed by the host's message loop). Returns the previous.
using QuitHandler = void (*)(int exitCode);
QuitHandler SetQuitHandler(QuitHandler handler);

// Delivers the messages already waiting (a window just shown gets its first exposure, after
// which UpdateWindow draws it) and returns without waiting for more; for programs that run no
// loop of their own. Implemented by the host.
void DeliverWaitingMessages();

// Runs the loop until a quit request arrives; keys of the accelerator table (may be null) become
// commands of the active window. Returns the request's exit code. Implemented by the host.
int RunMessageLoop(const AcceleratorResource* accelerators);
