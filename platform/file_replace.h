#pragma once

#include <string>
#include <string_view>

// Gives the file at `path` (UTF-8) exactly `content`: written to a fresh temporary file in the
// folder of the file that `path` names (through symlinks), flushed to disk and renamed over it,
// so that a failure at any step leaves the old file as it was and removes the temporary one. A new
// file gets the permissions the process's umask allows. A path naming something other than a
// regular file (a device, a pipe) is written in place, since renaming over it would replace it.
// Returns false with a message naming the file and the reason in `error`. The temporary file is
// ".NAME.XXXXXX" (six letters or digits) and stays locked (flock) by the writer while it exists.
bool ReplaceFileContent(const std::string& path, std::string_view content, std::string& error);

// Removes the temporary files that ReplaceFileContent left beside the file at `path` (through
// symlinks) when it was killed before it could rename or remove them: only names of exactly its
// pattern, regular files of this user, and only those no writer holds locked, so that a writer
// running now keeps its own.
void RemoveStaleTemporaries(const std::string& path);
