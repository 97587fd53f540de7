#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "index/index_list.h"
#include "platform/bitmaps.h"
#include "state/app_state.h"
#include "tests/support/app_state_guard.h"
#include "tests/support/test_device_context.h"

// One index record of a test index.
struct IndexRecordSpec {
    uint16_t id;
    uint8_t flags;
    uint8_t level;
    std::string text; // stored (display) order
};

// A malloc'd index buffer: the records and an end record.
uint8_t* BuildIndex(const std::vector<IndexRecordSpec>& records);

// Text drawn with Latin letters, as bytes.
std::string Narrow(const std::u16string& text);

// A small book: group 1 holds group 2 (articles 1 and 2) and article 3; group 3 holds article 4.
// Only the two top groups are visible; group 2 carries a stale expanded bit.
std::vector<IndexRecordSpec> CollapsedBook();
// The same book with every line visible and both groups of group 1 open.
std::vector<IndexRecordSpec> OpenBook();

// A list over the recording device context at (LIST_LEFT, LIST_TOP). Letters stay Latin, and with
// font size 10 every plain character is 5 pixels wide and every plain line 10 pixels high.
class IndexListTest : public ::testing::Test {
protected:
    static constexpr int LIST_LEFT = 0;
    static constexpr int LIST_TOP = 0;
    static constexpr int FONT_SIZE = 10;
    static constexpr int GLYPH_WIDTH = 5;
    static constexpr int LINE_HEIGHT = 10;

    void SetUp() override;
    void TearDown() override;

    // Creates the list and lays the records out; returns the layout's result.
    int LayOut(const std::vector<IndexRecordSpec>& records, int width, int height = 200);

    std::string LineText(const IndexLine& line) const;
    // Texts of the laid-out lines, visible or not.
    std::vector<std::string> LineTexts() const;
    // Ids of the visible records, one entry a record, with 'o' after an open group's id.
    std::vector<std::string> VisibleRecords() const;
    IndexLine* LineOfId(uint16_t id) const;

    TestDeviceContext dc;
    IndexList* list = nullptr;
    PlatformBitmap closedPicture{9, 9, {}};
    PlatformBitmap openPicture{9, 9, {}};
    PlatformBitmap articlePicture{9, 9, {}};

private:
    AppStateGuard appStateGuard_;
};
