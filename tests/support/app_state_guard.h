#pragma once

#include "state/app_state.h"

// Keeps the application state a test found and puts it back when the guard goes, so that what
// one test sets never reaches the next. As a fixture's member it restores after TearDown.
class AppStateGuard {
public:
    AppStateGuard() : saved_(appState) {}
    ~AppStateGuard() { appState = saved_; }
    AppStateGuard(const AppStateGuard&) = delete;
    AppStateGuard& operator=(const AppStateGuard&) = delete;

private:
    AppState saved_;
};
