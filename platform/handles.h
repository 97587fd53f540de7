#pragma once

// Opaque handles of the platform layer. Each is owned by whoever the creating call names;
// subsystems only pass them back to the layer.

struct ResourceModule;
using ModuleHandle = const ResourceModule*;

struct PlatformWindow;
using WindowHandle = PlatformWindow*;

struct PlatformBitmap;
using BitmapHandle = PlatformBitmap*;
