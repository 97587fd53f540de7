/*
 * Builds test index buffers and lays them out for the index list tests, then reads the resulting
 * line table back as plain values. BuildIndex writes the byte layout that LayoutIndexList parses.
 * LayOut creates a list over the fixture's recording device context and lays one of those buffers
 * out. The read-back helpers walk list->lines up to the end line whose flags are 0; the text
 * helpers slice the text out of list->records. SetUp resets the shared appState and installs the
 * three index pictures; TearDown releases whatever list the test left.
 */
#include "tests/index/index_list_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

uint8_t* BuildIndex(const std::vector<IndexRecordSpec>& records)
{
    std::vector<uint8_t> bytes;
    for (const IndexRecordSpec& record : records) {
        // Each record is 16-bit id, low byte first, then flags, level, text and a NUL. For example
        // {0x8001, flags, level, "ga"} takes 7 bytes: 0x01, 0x80, flags, level, 'g', 'a', 0.
        bytes.push_back(static_cast<uint8_t>(record.id & 0xFF));
        bytes.push_back(static_cast<uint8_t>(record.id >> 8));
        bytes.push_back(record.flags);
        bytes.push_back(record.level);
        bytes.insert(bytes.end(), record.text.begin(), record.text.end());
        bytes.push_back(0);
    }
    // Five zero bytes form an end record: id 0, flags 0, level 0 and an empty text.
    bytes.insert(bytes.end(), {0, 0, 0, 0, 0});
    // The buffer comes from malloc. LayOut hands it to LayoutIndexList without freeing it, and
    // LayoutResults frees the buffers that layout rejects.
    auto* buffer = static_cast<uint8_t*>(std::malloc(bytes.size()));
    std::memcpy(buffer, bytes.data(), bytes.size());
    return buffer;
}

std::vector<IndexRecordSpec> CollapsedBook()
{
    return {
        {0x8001, 0x81, 0, "ga"}, {0x8002, 0x41, 1, "gb"}, {0x4001, 0x01, 2, "a1"}, {0x4002, 0x01, 2, "a2"},
        {0x4003, 0x01, 1, "a3"}, {0x8003, 0x81, 0, "gc"}, {0x4004, 0x01, 1, "a4"},
    };
}

std::vector<IndexRecordSpec> OpenBook()
{
    return {
        {0x8001, 0xC1, 0, "ga"}, {0x8002, 0xC1, 1, "gb"}, {0x4001, 0x81, 2, "a1"}, {0x4002, 0x81, 2, "a2"},
        {0x4003, 0x81, 1, "a3"}, {0x8003, 0xC1, 0, "gc"}, {0x4004, 0x81, 1, "a4"},
    };
}

void IndexListTest::SetUp()
{
    // Each test starts from a default AppState, so focus, colours or pictures left by an earlier
    // test cannot leak in.
    appState = AppState{};
    // Latin letters keep the drawn text readable as ASCII, which Narrow depends on.
    appState.font.fontAsciiBase = FONT_ASCII_BASE_LATIN;
    appState.indexIcons[PICTURE_CLOSED_GROUP] = &closedPicture;
    appState.indexIcons[PICTURE_OPEN_GROUP] = &openPicture;
    appState.indexIcons[PICTURE_ARTICLE] = &articlePicture;
}

void IndexListTest::TearDown()
{
    ReleaseIndexList(list);
}

int IndexListTest::LayOut(const std::vector<IndexRecordSpec>& records, int width, int height)
{
    FontSettings settings{};
    settings.fontSize = FONT_SIZE;
    settings.fontAsciiBase = FONT_ASCII_BASE_LATIN;
    // The rectangle starts at the list origin, so width and height are also the right and bottom
    // edges.
    Rect rect{LIST_LEFT, LIST_TOP, LIST_LEFT + width, LIST_TOP + height};
    list = CreateIndexList(&dc, &rect, &settings, 4);
    return LayoutIndexList(list, BuildIndex(records), false);
}

std::string IndexListTest::LineText(const IndexLine& line) const
{
    // A line's text is a slice of the records buffer, starting textOffset bytes in and length
    // bytes long, with no NUL of its own.
    return std::string(reinterpret_cast<const char*>(list->records) + line.textOffset, line.length);
}

std::vector<std::string> IndexListTest::LineTexts() const
{
    std::vector<std::string> texts;
    for (int i = 0; i < list->lineCount; ++i) {
        texts.push_back(LineText(list->lines[i]));
    }
    return texts;
}

std::vector<std::string> IndexListTest::VisibleRecords() const
{
    std::vector<std::string> records;
    uint16_t lastId = 0;
    // Walks to the end line, whose flags are 0, without using lineCount.
    for (const IndexLine* line = list->lines; line->flags != 0; ++line) {
        // Consecutive lines with the same id come from one wrapped record, so only its first
        // visible line adds an entry.
        if ((line->flags & LINE_VISIBLE) != 0 && line->id != lastId) {
            char text[16];
            // The id prints as four hex digits, so 0x8001 becomes "8001", or "8001o" when its line
            // carries LINE_EXPANDED.
            std::snprintf(text, sizeof text, "%04x%s", line->id, (line->flags & LINE_EXPANDED) != 0 ? "o" : "");
            records.emplace_back(text);
        }
        // lastId is updated on hidden lines too.
        lastId = line->id;
    }
    return records;
}

IndexLine* IndexListTest::LineOfId(uint16_t id) const
{
    // Returns the first line of the record, or nullptr when no line has that id.
    for (IndexLine* line = list->lines; line->flags != 0; ++line) {
        if (line->id == id) {
            return line;
        }
    }
    return nullptr;
}

std::string Narrow(const std::u16string& text)
{
    // Keeps only the low byte of each character, so the result can be compared only when the drawn
    // text is Latin.
    return std::string(text.begin(), text.end());
}
