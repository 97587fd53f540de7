#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "state/app_state.h"

// One paragraph record of a made-up article.
struct RecordSpec {
    uint8_t flags;
    uint8_t parameter;
    std::string text; // letter code
};

// The bytes of an article of these records, ended as the loader ends the shipped ones: a whole
// zero record and one more 0.
std::vector<uint8_t> MakeArticle(std::initializer_list<RecordSpec> records);

// The application state as a test wants it: a letter mapping, the reverse flag and no window;
// restores what it found when it ends.
class ExportStateTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    void SetMapping(int32_t fontAsciiBase, bool reverse);

    AppState saved{};
};
