#pragma once

#include "platform/handles.h"

// Bitmap resources of the program, by numeric id. The caller owns the bitmap and deletes it.
// Null when the module holds no bitmap of that id.
BitmapHandle LoadBitmapResource(ModuleHandle module, int id);
void DeleteBitmap(BitmapHandle bitmap);
