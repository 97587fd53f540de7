#pragma once

// The thread's message queue.

// Asks the message loop to end with that exit code once it reaches the request.
void PostQuitMessage(int exitCode);

// True once a quit request has been posted and not yet taken by a loop.
bool QuitRequested();
