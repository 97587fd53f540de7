/*
 * Builds the notes database path from XDG_DATA_HOME when that is absolute, or else from HOME under
 * .local/share. It gives an empty string when HOME is unset or empty.
 */
#include "notes/notes_path.h"

#include <cstdlib>

namespace {

constexpr const char* NOTES_RELATIVE_PATH = "/Quillfen/Orvanel/notes.sqlite";
constexpr const char* DEFAULT_DATA_HOME = "/.local/share";

} // namespace

std::string NotesDatabasePath()
{
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && dataHome[0] == '/') {
        return std::string(dataHome) + NOTES_RELATIVE_PATH;
    }
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] == 0) {
        return {};
    }
    return std::string(home) + DEFAULT_DATA_HOME + NOTES_RELATIVE_PATH;
}
