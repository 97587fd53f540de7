/*
 * Tests LoadArticle against an in-memory resource module. SetUp builds container bytes, lists them
 * as resource entries and points appState.instance at that module, and TearDown puts the previous
 * instance back. Article n is found as RCDATA resource 1000 + n and the index as resource 32767,
 * and each other entry breaks one step of lookup, container or text length. UnpackContainer is
 * also tried alone on a four-byte body.
 */
#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/resources.h"
#include "state/app_state.h"
#include "store/article_loader.h"
#include "store/decompress.h"
#include "tests/support/message_box_recorder.h"

namespace {

// A container around a stream of plain literals, so the text is the stream itself.
std::vector<uint8_t> Container(uint16_t number, const std::string& text)
{
    // The five fields are big-endian 16-bit values: the body length (4 plus the text length), the
    // number twice and the length twice. All-literal text makes the packed and unpacked lengths
    // equal, so for "first" the head is 0,9, 0,1, 0,1, 0,5, 0,5.
    auto length = static_cast<uint16_t>(text.size());
    auto body = static_cast<uint16_t>(4 + length);
    std::vector<uint8_t> bytes = {
        static_cast<uint8_t>(body >> 8), static_cast<uint8_t>(body),
        static_cast<uint8_t>(number >> 8), static_cast<uint8_t>(number),
        static_cast<uint8_t>(number >> 8), static_cast<uint8_t>(number),
        static_cast<uint8_t>(length >> 8), static_cast<uint8_t>(length),
        static_cast<uint8_t>(length >> 8), static_cast<uint8_t>(length),
    };
    const size_t head = bytes.size();
    bytes.resize(head + text.size());
    std::copy(text.begin(), text.end(), bytes.begin() + static_cast<std::ptrdiff_t>(head));
    return bytes;
}

class LoadArticleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        article1 = Container(1, "first");
        index = Container(1, "index");
        // Hand-built containers, each broken in one field: shortBody claims a body of only 4,
        // noPacked has zero in the fourth field, noText has zero in the fifth (the text length),
        // and packedPastBody has a fourth field of 9 beyond its body of 5.
        shortBody = {0, 4, 0, 3, 0, 3, 0, 1, 0, 1, 'x'};
        noPacked = {0, 5, 0, 4, 0, 4, 0, 0, 0, 1, 'x'};
        noText = {0, 5, 0, 5, 0, 5, 0, 1, 0, 0, 'x'};
        packedPastBody = {0, 5, 0, 6, 0, 6, 0, 9, 0, 1, 'x'};
        // entries points into the byte vectors, which are filled first and live as long as the
        // fixture.
        entries = {
            {1001, RESOURCE_TYPE_RCDATA, article1.data(), static_cast<uint32_t>(article1.size())},
            {1002, RESOURCE_TYPE_RCDATA, article1.data(), 0},
            {1003, RESOURCE_TYPE_RCDATA, shortBody.data(), static_cast<uint32_t>(shortBody.size())},
            {1004, RESOURCE_TYPE_RCDATA, noPacked.data(), static_cast<uint32_t>(noPacked.size())},
            {1005, RESOURCE_TYPE_RCDATA, noText.data(), static_cast<uint32_t>(noText.size())},
            {1006, RESOURCE_TYPE_RCDATA, packedPastBody.data(), static_cast<uint32_t>(packedPastBody.size())},
            {1007, RESOURCE_TYPE_RCDATA + 1, article1.data(), static_cast<uint32_t>(article1.size())},
            {32767, RESOURCE_TYPE_RCDATA, index.data(), static_cast<uint32_t>(index.size())},
        };
        module.entries = entries;
        previous = appState.instance;
        appState.instance = &module;
    }
    void TearDown() override { appState.instance = previous; }

    std::vector<uint8_t> article1, index, shortBody, noPacked, noText, packedPastBody;
    std::vector<ResourceEntry> entries;
    ResourceModule module{};
    ModuleHandle previous = nullptr;
    MessageBoxRecorder boxes;
};

TEST_F(LoadArticleTest, LoadsAnArticleAndTheIndex)
{
    for (auto [number, expected] : {std::pair{1, "first"}, std::pair{INDEX_ARTICLE_NUMBER, "index"}}) {
        int error = -1;
        uint8_t* text = LoadArticle(number, &error);
        ASSERT_NE(text, nullptr) << number;
        EXPECT_STREQ(reinterpret_cast<char*>(text), expected);
        EXPECT_EQ(error, -1);
        std::free(text);
    }
}

TEST_F(LoadArticleTest, NumbersBelowOneStoreNoCode)
{
    for (int number : {0, -1, -32768}) {
        int error = -1;
        EXPECT_EQ(LoadArticle(number, &error), nullptr);
        // Numbers below one return null without writing a code.
        EXPECT_EQ(error, -1);
    }
}

TEST_F(LoadArticleTest, FailureCodes)
{
    struct Case {
        int number;
        int code;
    };
    // 202 has no entry and 1007 has the wrong type, so both find no resource; 2 finds an entry of
    // zero bytes; 5 hits the zero text length; 3, 4 and 6 are broken containers.
    for (Case c : {Case{202, LOAD_ERROR_NO_RESOURCE}, Case{7, LOAD_ERROR_NO_RESOURCE},
                   Case{2, LOAD_ERROR_NO_DATA}, Case{3, LOAD_ERROR_BAD_CONTAINER},
                   Case{4, LOAD_ERROR_BAD_CONTAINER}, Case{5, LOAD_ERROR_NO_TEXT},
                   Case{6, LOAD_ERROR_BAD_CONTAINER}}) {
        int error = -1;
        EXPECT_EQ(LoadArticle(c.number, &error), nullptr) << c.number;
        EXPECT_EQ(error, c.code) << c.number;
    }
    EXPECT_TRUE(boxes.shown().empty()) << "only a broken stream speaks to the user";
}

TEST_F(LoadArticleTest, ErrorPointerIsOptional)
{
    EXPECT_EQ(LoadArticle(202, nullptr), nullptr);
}

TEST(UnpackContainer, BodyLengthFourFailsBeforeReadingTheStream)
{
    const uint8_t body[] = {0xFF, 0xFF, 0xFF, 0xFF};
    int error = 0;
    EXPECT_EQ(UnpackContainer(body, 4, &error), nullptr);
    EXPECT_EQ(error, LOAD_ERROR_BAD_CONTAINER);
}

} // namespace
