/*
 * Keeps a process-wide registry of window classes keyed by name. RegisterWindowClass copies a
 * class and its name in, and FindWindowClass looks one up by exact name, scanning in registration
 * order. DefWindowProc answers every message with 0, and GetPlatformVersion reports 4.20.
 */
#include <string>
#include <deque>

#include "platform/window.h"

// A deque, so that the stored class names stay where the views point.
namespace {

constexpr int PLATFORM_MAJOR_VERSION = 4;
constexpr int PLATFORM_MINOR_VERSION = 20;

struct RegisteredClass {
    std::u16string name;
    WindowClass windowClass;
};

std::deque<RegisteredClass>& Classes()
{
    static std::deque<RegisteredClass> classes;
    return classes;
}

} // namespace

bool RegisterWindowClass(const WindowClass& windowClass)
{
    // A name already registered is refused, and the first registration stays in place.
    if (FindWindowClass(windowClass.className) != nullptr) {
        return false;
    }
    Classes().push_back({std::u16string(windowClass.className), windowClass});
    RegisteredClass& stored = Classes().back();
    // The copy's view is repointed at the owned name, so the stored class no longer refers to the
    // caller's string.
    stored.windowClass.className = stored.name;
    return true;
}

const WindowClass* FindWindowClass(std::u16string_view className)
{
    for (const RegisteredClass& registered : Classes()) {
        if (registered.name == className) {
            return &registered.windowClass;
        }
    }
    return nullptr;
}

intptr_t DefWindowProc(WindowHandle, unsigned, uintptr_t, intptr_t)
{
    return 0;
}

PlatformVersion GetPlatformVersion()
{
    return {PLATFORM_MAJOR_VERSION, PLATFORM_MINOR_VERSION};
}
