/*
 * Runs the search dialog for tests. SetUp shows article PSALM before each test. Run resets the
 * fixture's SearchDialogState and passes its address to SearchDialogProc through
 * RunScriptedDialog, so the test can inspect that state afterwards. The free helpers read the
 * pattern edit and map letter codes to key numbers.
 */
#include "tests/search/search_dialog_fixture.h"

#include <cstring>

#include "platform/dialog.h"
#include "resources/keyboard_layout.h"
#include "resources/resource_ids.h"

void SearchDialogFixture::SetUp()
{
    ReaderFixture::SetUp();
    Show(PSALM);
}

intptr_t SearchDialogFixture::Run(const DialogScript& script)
{
    state = SearchDialogState{};
    return RunScriptedDialog(SEARCH_DIALOG_ID, &window, SearchDialogProc, reinterpret_cast<intptr_t>(&state), script);
}

std::u16string PatternText(WindowHandle dialog)
{
    return ItemText(dialog, PATTERN_EDIT_ID);
}

std::pair<int, int> PatternSelection(WindowHandle dialog)
{
    int start = -1;
    int end = -1;
    EditGetSelection(dialog, PATTERN_EDIT_ID, &start, &end);
    return {start, end};
}

int KeyOf(char letter)
{
    // Keys count from 1, so the first character of KEYBOARD_LETTERS is key 1.
    return static_cast<int>(std::strchr(KEYBOARD_LETTERS, letter) - KEYBOARD_LETTERS) + 1;
}
