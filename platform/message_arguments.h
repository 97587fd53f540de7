#pragma once

#include <cstdint>

// The two arguments of a message pack small values into their low and high 16-bit words. These
// read and build them by what they mean, so that no caller shifts or casts by hand. Coordinates
// and sizes are unsigned words, as the system packs them; the thumb position and the wheel's
// turn are signed.

constexpr uint16_t LowWord(uintptr_t value) { return static_cast<uint16_t>(value & 0xFFFF); }
constexpr uint16_t HighWord(uintptr_t value) { return static_cast<uint16_t>((value >> 16) & 0xFFFF); }
constexpr intptr_t MakeLong(uint16_t low, uint16_t high) { return static_cast<intptr_t>(low | (uint32_t{high} << 16)); }

struct PackedSize {
    int width;
    int height;
};

struct PackedPoint {
    int x;
    int y;
};

// MSG_SIZE's lParam (the client area's width and height) and GetDialogBaseUnits' result
// (across, down). Values wrap to 16 bits.
constexpr intptr_t PackSize(int width, int height)
{
    return MakeLong(static_cast<uint16_t>(width), static_cast<uint16_t>(height));
}

// MSG_LBUTTON_DOWN's lParam: the tap in client pixels.
constexpr intptr_t PackPoint(int x, int y)
{
    return PackSize(x, y);
}

constexpr PackedSize UnpackSize(intptr_t packed)
{
    return {LowWord(static_cast<uintptr_t>(packed)), HighWord(static_cast<uintptr_t>(packed))};
}
constexpr PackedPoint UnpackPoint(intptr_t packed)
{
    return {LowWord(static_cast<uintptr_t>(packed)), HighWord(static_cast<uintptr_t>(packed))};
}

// MSG_COMMAND's wParam: the command or item id, and the item's notification code.
constexpr uintptr_t PackCommand(int id, uint16_t code)
{
    return static_cast<uintptr_t>(MakeLong(static_cast<uint16_t>(id), code));
}
constexpr int CommandId(uintptr_t wParam)
{
    return LowWord(wParam);
}
constexpr uint16_t CommandCode(uintptr_t wParam)
{
    return HighWord(wParam);
}

// MSG_VSCROLL's wParam: the request and, for the thumb's requests, its position.
constexpr uintptr_t PackScroll(unsigned request, int thumb)
{
    return static_cast<uintptr_t>(MakeLong(static_cast<uint16_t>(request), static_cast<uint16_t>(thumb)));
}
constexpr unsigned ScrollRequestOf(uintptr_t wParam)
{
    return LowWord(wParam);
}
constexpr int ScrollThumb(uintptr_t wParam)
{
    return static_cast<int16_t>(HighWord(wParam));
}

// MSG_MOUSE_WHEEL's wParam: the turn, 120 (WHEEL_DELTA) a notch away from the user, in the high
// word; the keys held down (MK_CONTROL) in the low word.
constexpr uintptr_t PackWheel(int delta, uint16_t keys = 0)
{
    return static_cast<uintptr_t>(MakeLong(keys, static_cast<uint16_t>(static_cast<int16_t>(delta))));
}
constexpr uint16_t WheelKeys(uintptr_t wParam)
{
    return LowWord(wParam);
}
constexpr int WheelTurn(uintptr_t wParam)
{
    return static_cast<int16_t>(HighWord(wParam));
}

// MSG_ACTIVATE's wParam: WA_ACTIVE or WA_INACTIVE.
constexpr uintptr_t ActivationState(uintptr_t wParam)
{
    return LowWord(wParam);
}
