#pragma once

#include <string>

#include "platform/handles.h"

// Drawing without a window: a white picture painted through a device context and saved as a PNG
// file, for renders of the reader's page from the command line.

struct ImageSurface;

// Starts the host's graphics (fonts, images) without a display. Call once, before any surface,
// with main's arguments; does nothing when the host's application runs already.
void StartOffscreenGraphics(int& argc, char** argv);

// A white surface of that size, owned by the caller (DeleteImageSurface); null for a size not
// above 0 or when memory is short.
ImageSurface* CreateImageSurface(int width, int height);
void DeleteImageSurface(ImageSurface* surface);

// The surface's device context, valid as long as the surface.
DeviceContextHandle ImageSurfaceDC(ImageSurface* surface);

// Writes the surface to `path` (UTF-8) as PNG, replacing the file only once the whole picture is
// on disk (ReplaceFileContent). False with a message naming the file and the reason in `error`.
bool SaveImageSurfacePng(ImageSurface* surface, const std::string& path, std::string& error);

// The first font family, in the platform's order, that covers Hebrew, NUL-terminated in
// `faceName` (at most capacity - 1 units); false when there is none.
bool FindFirstHebrewFace(char16_t* faceName, int capacity);
