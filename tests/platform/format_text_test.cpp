#include <gtest/gtest.h>

#include <string>

#include "platform/text_encoding.h"
#include "platform/translation.h"

namespace {

// A language of its own for the lookup: every template it knows says its arguments the other way
// round, as a right-to-left sentence often does.
std::u16string Reversing(std::u16string_view source)
{
    if (source == u"%1 has %2 chapters") {
        return u"%2 chapters in %1";
    }
    return std::u16string(source);
}

class FormatTextTest : public ::testing::Test {
protected:
    void TearDown() override { SetTextLookup(nullptr); }
};

TEST_F(FormatTextTest, ArgumentsGoWhereTheirMarksStand)
{
    struct Case {
        std::u16string_view source;
        std::initializer_list<std::u16string_view> arguments;
        std::u16string_view expected;
    };
    const Case cases[] = {
        {u"unknown book: %1", {u"Gen"}, u"unknown book: Gen"},
        {u"%1 has %2 chapters", {u"משלי", u"31"}, u"משלי has 31 chapters"},
        {u"no place given", {}, u"no place given"},
        // An argument is put in as it is, never read for marks of its own.
        {u"%1 and %2", {u"%2", u"b"}, u"%2 and b"},
        // A mark without an argument, a lone % and %0 stay as written.
        {u"%1 of %3", {u"a"}, u"a of %3"},
        {u"100% sure, %0", {}, u"100% sure, %0"},
        {u"ends with %", {u"x"}, u"ends with %"},
        {u"%1%1", {u"ab"}, u"abab"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf16ToUtf8(FormatText(c.source, c.arguments)), Utf16ToUtf8(c.expected)) << Utf16ToUtf8(c.source);
    }
}

TEST_F(FormatTextTest, Utf8ArgumentsGoInByteForByte)
{
    // A path need not be UTF-8; its bytes come out as they went in.
    const std::string path = "/tmp/\xff\xfe.pdf";
    EXPECT_EQ(FormatTextUtf8(u"%1: cannot be written: %2", {path, "No space left on device"}),
              path + ": cannot be written: No space left on device");
    EXPECT_EQ(FormatTextUtf8(u"line %1: %2", {"3", "תהלים"}), "line 3: תהלים");
}

TEST_F(FormatTextTest, TheInstalledLookupChoosesTheTemplateBeforeTheArgumentsGoIn)
{
    EXPECT_EQ(FormatText(u"%1 has %2 chapters", {u"משלי", u"31"}), u"משלי has 31 chapters");
    EXPECT_EQ(SetTextLookup(Reversing), nullptr);
    EXPECT_EQ(FormatText(u"%1 has %2 chapters", {u"משלי", u"31"}), u"31 chapters in משלי");
    EXPECT_EQ(FormatTextUtf8(u"%1 has %2 chapters", {"\xff", "31"}), "31 chapters in \xff");
    EXPECT_EQ(FormatText(u"unknown book: %1", {u"%1"}), u"unknown book: %1");
    EXPECT_EQ(SetTextLookup(nullptr), Reversing);
    EXPECT_EQ(FormatText(u"%1 has %2 chapters", {u"משלי", u"31"}), u"משלי has 31 chapters");
}

} // namespace
