/*
 * Resets the shared application state to default flags and font base before each test; SetMapping
 * then sets the base and the reverse bit.
 */
#include "tests/export/article_fixture.h"

void ExportStateTest::SetUp()
{
    appState = AppState{};
    appState.flags = DEFAULT_FLAGS;
    appState.font.fontAsciiBase = DEFAULT_FONT_ASCII_BASE;
}

void ExportStateTest::SetMapping(int32_t fontAsciiBase, bool reverse)
{
    appState.font.fontAsciiBase = fontAsciiBase;
    appState.flags = reverse ? (DEFAULT_FLAGS | REVERSE_FLAG) : (DEFAULT_FLAGS & ~REVERSE_FLAG);
}
