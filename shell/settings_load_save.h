#pragma once

// The reader's settings under PRODUCT_KEY: read once at start-up, written once at exit.

// Index pictures 201..203 among the program's bitmaps, loaded into appState.indexIcons.
constexpr int INDEX_ICON_RESOURCE_FIRST = 201;

// Hands the exit sequence down to CheckedAlloc, writes "Program Path", then reads the product values into appState (a missing value keeps its
// default), loads the index pictures and the bookmark list. Called once, before the main window.
void LoadSettings();

// The exit sequence: deletes the index pictures, writes the settings back, frees the reading view,
// stores and frees the bookmark list and posts the quit request with exit code 0.
// The settings are written only when LoadSettings has completed and only by the first exit after
// it: an exit sequence run from a failed allocation before or during start-up, or a second run
// (after the view and the list were already freed), would otherwise overwrite the stored values
// with zeroed or emptied ones.
void SaveSettingsAndQuit();
