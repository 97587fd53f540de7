#include <png.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/bitmaps.h"
#include "resources/program_resources.h"
#include "tools/icons/export_icons.h"
#include "tools/icons/icon_images.h"

namespace {

// A fixture icon whose two images cannot be mistaken for each other: the 2 x 2 one is drawn in
// red and green, the 4 x 4 one in blue and white, each pixel's colour telling its place.
constexpr uint32_t RED = 0xFFFF0000;
constexpr uint32_t GREEN = 0xFF00FF00;
constexpr uint32_t BLUE = 0xFF0000FF;
constexpr uint32_t WHITE = 0xFFFFFFFF;
constexpr uint32_t CLEAR = 0x00000000;
constexpr std::array<uint32_t, 5> FIXTURE_PALETTE = {CLEAR, RED, GREEN, BLUE, WHITE};
constexpr const char* SMALL_ROWS[] = {"12", "21"};
constexpr const char* LARGE_ROWS[] = {"3434", "4340", "3403", "0034"};
constexpr BitmapResource FIXTURE_IMAGES[] = {
    {1, 2, 2, FIXTURE_PALETTE, SMALL_ROWS},
    {1, 4, 4, FIXTURE_PALETTE, LARGE_ROWS},
};
constexpr IconResource FIXTURE_ICON = {1, FIXTURE_IMAGES};

struct Drawn {
    int size;
    int sourceSize; // which image the drawing comes from
};

class DrawIconAtSizeTest : public testing::TestWithParam<Drawn> {};

// Every drawn pixel is the pixel of the expected image under it, the image stretched over the
// whole square.
TEST_P(DrawIconAtSizeTest, StretchesTheImageThatFitsBest)
{
    const Drawn expected = GetParam();
    const BitmapResource& source = expected.sourceSize == 2 ? FIXTURE_IMAGES[0] : FIXTURE_IMAGES[1];
    BitmapHandle drawn = DrawIconAtSize(FIXTURE_ICON, expected.size);
    ASSERT_NE(drawn, nullptr);
    ASSERT_EQ(drawn->width, expected.size);
    ASSERT_EQ(drawn->height, expected.size);
    for (int y = 0; y < expected.size; ++y) {
        for (int x = 0; x < expected.size; ++x) {
            char index = source.rows[y * expected.sourceSize / expected.size][x * expected.sourceSize / expected.size];
            EXPECT_EQ(drawn->pixels[static_cast<size_t>(y) * expected.size + x], FIXTURE_PALETTE[index - '0'])
                << "at " << x << "," << y;
        }
    }
    DeleteBitmap(drawn);
}

// 6 and 2 are multiples of the small image only; 4, 8 and 12 of the large one, which wins; 5 and
// 3 of neither, so the large image is scaled to the nearest pixel.
INSTANTIATE_TEST_SUITE_P(Sizes, DrawIconAtSizeTest,
                         testing::Values(Drawn{2, 2}, Drawn{6, 2}, Drawn{4, 4}, Drawn{8, 4}, Drawn{12, 4},
                                         Drawn{5, 4}, Drawn{3, 4}),
                         [](const testing::TestParamInfo<Drawn>& info) { return "at" + std::to_string(info.param.size); });

TEST(DrawIconAtSize, RefusesANonPositiveSizeAndAnIconWithoutAUsableImage)
{
    EXPECT_EQ(DrawIconAtSize(FIXTURE_ICON, 0), nullptr);
    EXPECT_EQ(DrawIconAtSize(FIXTURE_ICON, -16), nullptr);
    static constexpr const char* SHORT_ROWS[] = {"12", "2"};
    static constexpr BitmapResource BROKEN_IMAGES[] = {{1, 2, 2, FIXTURE_PALETTE, SHORT_ROWS}};
    EXPECT_EQ(DrawIconAtSize(IconResource{1, BROKEN_IMAGES}, 16), nullptr);
    EXPECT_EQ(DrawIconAtSize(IconResource{1, {}}, 16), nullptr);
}

// An RGBA PNG read back as 0xAARRGGBB pixels; empty on failure.
PlatformBitmap ReadPng(const std::filesystem::path& path)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
        ADD_FAILURE() << path << ": " << image.message;
        return {};
    }
    image.format = PNG_FORMAT_BGRA; // in memory, on a little-endian machine, 0xAARRGGBB
    PlatformBitmap bitmap{static_cast<int>(image.width), static_cast<int>(image.height), {}};
    bitmap.pixels.resize(static_cast<size_t>(image.width) * image.height);
    if (png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr) == 0) {
        ADD_FAILURE() << path << ": " << image.message;
        return {};
    }
    return bitmap;
}

class ExportIconsTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "orvanel-icons-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        directory_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(directory_); }

    std::filesystem::path directory_;
};

TEST_F(ExportIconsTest, WritesTheProgramIconIntoTheThemeLayout)
{
    static const ResourceModule program = ProgramResources({});
    const IconResource* icon = FindIconResource(&program, PROGRAM_ICON_ID);
    ASSERT_NE(icon, nullptr);
    constexpr int SIZES[] = {16, 32, 48, 64, 128, 256};
    std::ostringstream errors;
    ASSERT_EQ(ExportIcons(*icon, "reader", directory_.string(), SIZES, errors), 0) << errors.str();
    EXPECT_EQ(errors.str(), "");
    for (int size : SIZES) {
        std::string folder = std::to_string(size) + "x" + std::to_string(size);
        PlatformBitmap written = ReadPng(directory_ / folder / "apps" / "reader.png");
        BitmapHandle drawn = DrawIconAtSize(*icon, size);
        ASSERT_NE(drawn, nullptr);
        EXPECT_EQ(written.width, size);
        EXPECT_EQ(written.height, size);
        EXPECT_TRUE(written.pixels == drawn->pixels) << "the PNG at " << size << " differs from the drawing";
        // The book stands on nothing: its corner is see-through, its cover not.
        ASSERT_FALSE(written.pixels.empty());
        EXPECT_EQ(written.pixels.front() >> 24, 0u) << size;
        EXPECT_EQ(written.pixels[static_cast<size_t>(size) * size / 2 + size / 2] >> 24, 0xFFu) << size;
        DeleteBitmap(drawn);
    }
}

TEST_F(ExportIconsTest, ReportsAFolderItCannotMake)
{
    // A file where a size's folder must go.
    std::ofstream(directory_ / "16x16") << "in the way";
    constexpr int SIZES[] = {16};
    std::ostringstream errors;
    EXPECT_EQ(ExportIcons(FIXTURE_ICON, "reader", directory_.string(), SIZES, errors), 1);
    EXPECT_NE(errors.str().find((directory_ / "16x16").string()), std::string::npos) << errors.str();
}

TEST_F(ExportIconsTest, ReportsASizeItCannotDraw)
{
    constexpr int SIZES[] = {16, 0};
    std::ostringstream errors;
    EXPECT_EQ(ExportIcons(FIXTURE_ICON, "reader", directory_.string(), SIZES, errors), 1);
    EXPECT_EQ(errors.str(), "orvanel-icons: icon 1 cannot be drawn at 0 pixels\n");
}

} // namespace
