#include "tests/export/article_fixture.h"

std::vector<uint8_t> MakeArticle(std::initializer_list<RecordSpec> records)
{
    std::vector<uint8_t> bytes;
    for (const RecordSpec& record : records) {
        bytes.push_back(record.flags);
        bytes.push_back(record.parameter);
        bytes.insert(bytes.end(), record.text.begin(), record.text.end());
        bytes.push_back(0);
    }
    bytes.insert(bytes.end(), {0, 0, 0, 0});
    return bytes;
}

void ExportStateTest::SetUp()
{
    saved = appState;
    appState = AppState{};
    appState.flags = DEFAULT_FLAGS;
    appState.font.fontAsciiBase = DEFAULT_FONT_ASCII_BASE;
}

void ExportStateTest::TearDown() { appState = saved; }

void ExportStateTest::SetMapping(int32_t fontAsciiBase, bool reverse)
{
    appState.font.fontAsciiBase = fontAsciiBase;
    appState.flags = reverse ? (DEFAULT_FLAGS | REVERSE_FLAG) : (DEFAULT_FLAGS & ~REVERSE_FLAG);
}
