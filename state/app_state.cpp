/*
 * Holds the zero-initialized application state and three global integer switches.
 */
#include "state/app_state.h"

AppState appState{};
int ignoreActivate = 0;
int fullScreen = 0;
int allowSipInHebrewSearch = 1;
