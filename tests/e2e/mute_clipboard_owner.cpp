// Takes the CLIPBOARD selection and never answers a request for it, as a hung program would:
// prints "owned" once it holds the selection, and ends when another client takes it over.
// Exit status 2 when there is no display or the selection could not be taken.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int FAILED = 2;
constexpr const char* CLIPBOARD = "CLIPBOARD";
// The low seven bits of an event's response type name it; the high bit marks a sent event.
constexpr uint8_t EVENT_TYPE_MASK = 0x7F;

} // namespace

int main()
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        std::fprintf(stderr, "mute_clipboard_owner: no display\n");
        return FAILED;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t window = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, screen->root_visual, 0, nullptr);
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(CLIPBOARD)), CLIPBOARD), nullptr);
    if (atom == nullptr) {
        return FAILED;
    }
    const xcb_atom_t selection = atom->atom;
    std::free(atom);
    xcb_set_selection_owner(connection, window, selection, XCB_CURRENT_TIME);
    xcb_get_selection_owner_reply_t* owner =
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr);
    const bool owned = owner != nullptr && owner->owner == window;
    std::free(owner);
    if (!owned) {
        std::fprintf(stderr, "mute_clipboard_owner: the selection was not taken\n");
        return FAILED;
    }
    std::printf("owned\n");
    std::fflush(stdout);
    // Requests (SelectionRequest) are read and dropped: the requester waits in vain.
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        const bool lost = (event->response_type & EVENT_TYPE_MASK) == XCB_SELECTION_CLEAR;
        std::free(event);
        if (lost) {
            break;
        }
    }
    xcb_disconnect(connection);
    return 0;
}
