#pragma once

#include <string>

// The folder where the user's sockets may live, one that no other user can enter or put in
// place beforehand: $XDG_RUNTIME_DIR when it is a folder of ours that nobody else may enter;
// else "orvanel-UID" under $TMPDIR (or /tmp), made with mode 0700 and checked to be ours and
// private; else, when another user made that name first, "orvanel" in the user's cache folder
// ($XDG_CACHE_HOME, or .cache in $HOME), made and checked the same way. Every start of the
// user's computes the same folder. Empty, with the reasons in *why, when none is safe.
std::string PrivateRuntimeFolder(std::string* why);
