/*
 * Converts key codes both ways between Qt's key numbers and the virtual keys that window messages
 * and accelerator tables use. Named keys go through switch tables. F1 to F24 map by their offset
 * from F1. Letters and digits keep the same number on both sides. The two directions are not exact
 * inverses: more than one Qt key can give the same virtual key, and some virtual keys map to a Qt
 * key that gives a different virtual key.
 */
#include "platform/qt/qt_key_map.h"

#include <Qt>

#include "platform/window_messages.h"

namespace {

constexpr unsigned VK_FUNCTION_BASE = 0x70; // F1
constexpr unsigned VK_FUNCTION_LAST = 0x87; // F24

} // namespace

unsigned VirtualKeyFromQtKey(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Return:
    // Both the main Return key and the keypad Enter give VK_RETURN, so the reverse mapping cannot
    // tell them apart.
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_Plus: return VK_ADD;
    case Qt::Key_Minus: return VK_SUBTRACT;
    default: break;
    }
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) {
        // Qt numbers F1 to F24 one after another, so the offset carries over directly: Key_F3 is
        // F1 + 2, giving VK_FUNCTION_BASE + 2.
        return VK_FUNCTION_BASE + static_cast<unsigned>(qtKey - Qt::Key_F1);
    }
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) {
        return static_cast<unsigned>(qtKey); // letters and digits share their codes
    }
    // Zero means no virtual key, so callers treat the key as unmapped.
    return 0;
}

int QtKeyFromVirtualKey(unsigned virtualKey)
{
    switch (virtualKey) {
    case VK_ADD: return Qt::Key_Plus;
    case VK_SUBTRACT:
    // Both minus keys collapse to one Qt key, so a round trip from VK_OEM_MINUS comes back as
    // VK_SUBTRACT.
    case VK_OEM_MINUS: return Qt::Key_Minus;
    case VK_OEM_PLUS: return Qt::Key_Equal;
    default: break;
    }
    if (virtualKey >= VK_FUNCTION_BASE && virtualKey <= VK_FUNCTION_LAST) {
        return Qt::Key_F1 + static_cast<int>(virtualKey - VK_FUNCTION_BASE);
    }
    // Any other value passes through unchanged, whether or not it is a letter or digit.
    return static_cast<int>(virtualKey); // letters and digits share their codes
}
