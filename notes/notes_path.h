#pragma once

#include <string>

// Where the notes live: $XDG_DATA_HOME/Quillfen/Orvanel/notes.sqlite, or
// $HOME/.local/share/Quillfen/Orvanel/notes.sqlite when XDG_DATA_HOME is unset, empty or not
// absolute (as the base-directory convention says). Empty when neither can be had.
std::string NotesDatabasePath();
