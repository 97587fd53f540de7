#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "platform/handles.h"
#include "search/search_dialog.h"
#include "tests/shell/dialog_script.h"
#include "tests/support/reader_fixture.h"

// The search dialog over a reading view of Psalm 23 in the Unicode mapping, run by a script with
// a record of its own.
class SearchDialogFixture : public ReaderFixture {
protected:
    static constexpr int PSALM = 23;

    void SetUp() override;

    // Runs the dialog with `state` as its record; the dialog's result.
    intptr_t Run(const DialogScript& script);

    SearchDialogState state{};
};

// The pattern edit's text and its selection (start, end).
std::u16string PatternText(WindowHandle dialog);
std::pair<int, int> PatternSelection(WindowHandle dialog);

// The keyboard picture's key (1..27) that carries a letter of the letter code.
int KeyOf(char letter);
