#pragma once

// Handles of the platform layer. Each is owned by whoever the creating call names; subsystems
// only pass them back to the layer.

struct ResourceModule;
using ModuleHandle = const ResourceModule*;

class PlatformWindow;
using WindowHandle = PlatformWindow*;

class DeviceContext;
using DeviceContextHandle = DeviceContext*;

struct PlatformBitmap;
using BitmapHandle = PlatformBitmap*;
