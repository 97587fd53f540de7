/*
 * Tests the hand-over line protocol: parsing and formatting requests, checking accepted message
 * pairs, and the reader that splits incoming bytes into lines under a length cap. Parsing accepts
 * only the exact lowercase forms, with single spaces and plain decimal numbers that have no
 * leading zeros and fit their fields. Formatting ends each line with a newline and parses back to
 * the same request.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/hand_over.h"

namespace {

// The verb and the two numbers are checked only when valid is true.
struct ParseCase {
    std::string_view line;
    bool valid;
    HandOverVerb verb;
    unsigned message;
    uintptr_t wParam;
};

TEST(HandOverTest, OnlyTheFixedFormsParse)
{
    // Refused forms include wrong case, a trailing space or carriage return, missing or extra
    // numbers, doubled spaces, signs, hex, leading zeros, a message above 4294967295 and an
    // embedded NUL byte. A lone 0 is allowed, but "00" is not.
    const ParseCase cases[] = {
        {"relation", true, HandOverVerb::RELATION, 0, 0},
        {"foreground", true, HandOverVerb::FOREGROUND, 0, 0},
        {"send 273 119", true, HandOverVerb::SEND, 273, 119},
        {"send 1023 0", true, HandOverVerb::SEND, 1023, 0},
        {"send 4294967295 0", true, HandOverVerb::SEND, 4294967295u, 0},
        {"", false, {}, 0, 0},
        {"Relation", false, {}, 0, 0},
        {"relation ", false, {}, 0, 0},
        {"foreground\r", false, {}, 0, 0},
        {"send 273", false, {}, 0, 0},
        {"send 273 119 0", false, {}, 0, 0},
        {"send  273 119", false, {}, 0, 0},
        {"send 273  119", false, {}, 0, 0},
        {"send -1 0", false, {}, 0, 0},
        {"send 273 +119", false, {}, 0, 0},
        {"send 273 0x77", false, {}, 0, 0},
        {"send 0273 119", false, {}, 0, 0},
        {"send 273 00", false, {}, 0, 0},
        {"send 4294967296 0", false, {}, 0, 0},
        {"send 1 99999999999999999999999", false, {}, 0, 0},
        {std::string_view("send 273 119\0", 13), false, {}, 0, 0},
    };
    for (const ParseCase& c : cases) {
        std::optional<HandOverRequest> request = ParseHandOverRequest(c.line);
        ASSERT_EQ(request.has_value(), c.valid) << '"' << c.line << '"';
        if (c.valid) {
            EXPECT_EQ(request->verb, c.verb) << c.line;
            EXPECT_EQ(request->message, c.message) << c.line;
            EXPECT_EQ(request->wParam, c.wParam) << c.line;
        }
    }
}

TEST(HandOverTest, FormattedRequestsParseBack)
{
    for (HandOverRequest request : {HandOverRequest{HandOverVerb::RELATION, 0, 0},
                                    HandOverRequest{HandOverVerb::FOREGROUND, 0, 0},
                                    HandOverRequest{HandOverVerb::SEND, 273, 119}}) {
        std::string line = FormatHandOverRequest(request);
        ASSERT_FALSE(line.empty());
        // The newline is taken off because the parser is given a line without its end.
        ASSERT_EQ(line.back(), '\n');
        line.pop_back();
        std::optional<HandOverRequest> parsed = ParseHandOverRequest(line);
        ASSERT_TRUE(parsed.has_value()) << line;
        EXPECT_EQ(parsed->verb, request.verb);
        EXPECT_EQ(parsed->message, request.message);
        EXPECT_EQ(parsed->wParam, request.wParam);
    }
}

TEST(HandOverTest, APlaceTravelsAsThreeNumbers)
{
    struct GoCase {
        std::string_view line;
        bool valid;
        VerseNumbers verses;
    };
    // The numbers may go up to 65535, 255 and 255, so 65536 and 256 fail. Zero verses are
    // accepted. The packed wParam unpacks to the same three numbers and formats back to the same
    // line.
    const GoCase cases[] = {
        {"go 119 97 97", true, {119, 97, 97}},
        {"go 23 1 3", true, {23, 1, 3}},
        {"go 153 0 0", true, {153, 0, 0}},
        {"go 65535 255 255", true, {65535, 255, 255}},
        {"go 65536 1 1", false, {}},
        {"go 1 256 1", false, {}},
        {"go 1 1", false, {}},
        {"go 1 1 1 1", false, {}},
        {"go  1 1 1", false, {}},
        {"go 1 01 1", false, {}},
        {"go 1 1 -1", false, {}},
        {"go 1 1 1 ", false, {}},
        {"Go 1 1 1", false, {}},
        {"go", false, {}},
    };
    for (const GoCase& c : cases) {
        std::optional<HandOverRequest> request = ParseHandOverRequest(c.line);
        ASSERT_EQ(request.has_value(), c.valid) << '"' << c.line << '"';
        if (!c.valid) {
            continue;
        }
        EXPECT_EQ(request->verb, HandOverVerb::GO);
        EXPECT_EQ(UnpackVerses(request->wParam), c.verses) << c.line;
        EXPECT_EQ(FormatHandOverRequest(*request), std::string(c.line) + '\n');
    }
}

TEST(HandOverTest, AcceptedMessagesAreExactPairs)
{
    // A message matches only when both numbers equal one pair, so a listed message with another
    // wParam is refused.
    const RemoteMessage accepted[] = {{273, 119}, {1023, 0}};
    EXPECT_TRUE(IsAcceptedMessage(accepted, 273, 119));
    EXPECT_TRUE(IsAcceptedMessage(accepted, 1023, 0));
    EXPECT_FALSE(IsAcceptedMessage(accepted, 273, 0));
    EXPECT_FALSE(IsAcceptedMessage(accepted, 1023, 1));
    EXPECT_FALSE(IsAcceptedMessage(accepted, 71, 0));
}

TEST(HandOverTest, LinesArriveWholeWhateverTheChunks)
{
    HandOverLineReader reader;
    // A line without its newline stays buffered, and NextLine yields nothing until the newline
    // arrives.
    EXPECT_TRUE(reader.Feed("rela"));
    EXPECT_EQ(reader.NextLine(), std::nullopt);
    // One chunk can finish a line, hold a whole second one and begin a third.
    EXPECT_TRUE(reader.Feed("tion\nforeground\nsend 2"));
    EXPECT_EQ(reader.NextLine(), "relation");
    EXPECT_EQ(reader.NextLine(), "foreground");
    EXPECT_EQ(reader.NextLine(), std::nullopt);
    EXPECT_TRUE(reader.Feed("73 119\n"));
    EXPECT_EQ(reader.NextLine(), "send 273 119");
    EXPECT_FALSE(reader.Overflowed());
}

TEST(HandOverTest, ALineOverTheCapEndsTheReader)
{
    // HAND_OVER_LINE_CAP - 1 characters, not counting the newline, is the longest line accepted.
    std::string longest(HAND_OVER_LINE_CAP - 1, 'x');
    HandOverLineReader fits;
    EXPECT_TRUE(fits.Feed(longest + "\n"));
    EXPECT_EQ(fits.NextLine(), longest);

    HandOverLineReader open;
    // Cap characters with no newline overflow already in Feed. From then on Feed returns false and
    // NextLine yields nothing, even for a valid line.
    EXPECT_FALSE(open.Feed(std::string(HAND_OVER_LINE_CAP, 'x')));
    EXPECT_TRUE(open.Overflowed());
    EXPECT_FALSE(open.Feed("relation\n"));
    EXPECT_EQ(open.NextLine(), std::nullopt);

    // A long line that came whole in one chunk is refused when it is taken.
    HandOverLineReader whole;
    // Feed succeeds here because the chunk holds a newline. The reader then stays overflowed after
    // NextLine, so the following "relation" is never returned and further feeding fails.
    EXPECT_TRUE(whole.Feed(std::string(HAND_OVER_LINE_CAP, 'x') + "\nrelation"));
    EXPECT_EQ(whole.NextLine(), std::nullopt);
    EXPECT_TRUE(whole.Overflowed());
    EXPECT_FALSE(whole.Feed("\n"));
}

} // namespace
