#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// What a second start may ask of the running reader over the user's private socket: one request
// a line, one answer a line. Nothing else is understood, and nothing from the other side ever
// becomes a pointer: a message carries its number and wParam only, and lParam arrives as 0.
//
//   "relation"    -> "0", "1" or "2" (ForegroundRelation)
//   "foreground"  -> "ok" once the window is in front
//   "send M W"    -> "0" when the pair (M, W) is one the window accepts from outside (it is then
//                    delivered after the answer has gone), "?" when it is not
//   "go A F L"    -> "0" when the window accepts places ({MSG_GO_TO_VERSES, 0} is among the
//                    messages it accepts): it gets MSG_GO_TO_VERSES with the three numbers packed
//                    by PackVerses; "?" when it does not. A is an article, F and L the first and
//                    last verse (both 0: the whole chapter); the window checks them against the book.
// Any other line is answered with "?".

// A longest request line, newline included; a longer one ends the connection.
constexpr size_t HAND_OVER_LINE_CAP = 64;

enum class HandOverVerb { RELATION, FOREGROUND, SEND, GO };

struct HandOverRequest {
    HandOverVerb verb;
    unsigned message; // SEND only
    uintptr_t wParam; // SEND only; for GO the numbers as PackVerses packs them
};

// A place as numbers only: an article and a first and last verse, in one message parameter.
struct VerseNumbers {
    uint16_t article;
    uint8_t firstVerse;
    uint8_t lastVerse;

    bool operator==(const VerseNumbers&) const = default;
};
uintptr_t PackVerses(VerseNumbers verses);
VerseNumbers UnpackVerses(uintptr_t wParam);

// A message that a window found from another process passes on; any other is refused there.
struct RemoteMessage {
    unsigned message;
    uintptr_t wParam;
};

// The request of one line (without its newline); nothing for a line that is not exactly one of
// the forms above, with numbers in plain decimal (no sign, no leading zero) that fit their fields.
std::optional<HandOverRequest> ParseHandOverRequest(std::string_view line);

// The line (newline included) that asks for the request.
std::string FormatHandOverRequest(const HandOverRequest& request);

bool IsAcceptedMessage(std::span<const RemoteMessage> accepted, unsigned message, uintptr_t wParam);

// Cuts a stream of bytes into request lines and refuses a line longer than the cap.
class HandOverLineReader {
public:
    // Takes bytes as they arrive; false, now and from then on, once a line outgrew the cap.
    bool Feed(std::string_view bytes);
    // The next whole line without its newline; nothing until one has arrived, and nothing once
    // a line outgrew the cap.
    std::optional<std::string> NextLine();
    bool Overflowed() const { return overflowed_; }

private:
    std::string buffered_;
    bool overflowed_ = false;
};
