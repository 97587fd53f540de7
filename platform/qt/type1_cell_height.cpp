/*
 * Works out, from a Type 1 font's clear-text header, the cell height FreeType would give its face,
 * without loading the face. HeaderOfFile reads the start of a file, and ParseType1Header cuts that
 * text at the encrypted part and reads the bounding box and font matrix. It turns the matrix's
 * vertical scale into units per em with FreeType's fixed-point rounding. Type1CellHeight scales
 * the box in 16.16 and 26.6 fixed point, and FamilyType1CellHeight applies this to every
 * fontconfig file of a family.
 */
#include "platform/qt/type1_cell_height.h"

#include <QByteArray>
#include <QFile>

#include <fontconfig/fontconfig.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

// The clear-text part of a Type 1 file, with its bounding box and font matrix, comes first and is
// short; the encrypted rest begins after "eexec".
constexpr qint64 MAX_HEADER_BYTES = 16384;
constexpr std::string_view ENCRYPTED_PART = "eexec";
constexpr std::string_view BOUNDING_BOX = "/FontBBox";
constexpr std::string_view FONT_MATRIX = "/FontMatrix";
constexpr int BOX_NUMBERS = 4;
constexpr int BOX_TOP = 3;
constexpr int BOX_BOTTOM = 1;
constexpr int MATRIX_NUMBERS = 6;
constexpr int MATRIX_VERTICAL_SCALE = 3;

// FreeType's arithmetic: 16.16 fixed point, 26.6 pixels.
constexpr int64_t FIXED_ONE = 0x10000;
constexpr int64_t PIXEL_ONE = 64;
// The usual matrix scales a 1000-unit em; FreeType reads the matrix in thousandths.
constexpr int64_t STANDARD_UNITS_PER_EM = 1000;
constexpr int64_t MAX_UNITS_PER_EM = 0xFFFF;
// FreeType keeps a face's ascender and descender in 16 bits.
constexpr double MAX_FONT_UNITS = 32767;

constexpr std::string_view TYPE1_FORMAT = "Type 1";

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\0';
}

// The numbers of the array or procedure that follows `key` in `text`.
template <size_t N>
bool ReadNumbers(std::string_view text, std::string_view key, std::array<double, N>& numbers)
{
    // Only the first occurrence of the key is read, and it must be followed, past whitespace, by
    // '[' or '{' or the header fails.
    size_t at = text.find(key);
    if (at == std::string_view::npos) {
        return false;
    }
    at += key.size();
    while (at < text.size() && IsSpace(text[at])) {
        ++at;
    }
    if (at >= text.size() || (text[at] != '[' && text[at] != '{')) {
        return false;
    }
    ++at;
    // Fails when fewer than N numbers follow; whatever comes after the Nth, the closing bracket
    // included, is never checked.
    for (double& number : numbers) {
        while (at < text.size() && IsSpace(text[at])) {
            ++at;
        }
        // from_chars takes no plus sign.
        if (at < text.size() && text[at] == '+') {
            ++at;
        }
        // from_chars also takes forms such as 1e3 and .5, and takes inf and nan, which the
        // isfinite check then refuses.
        auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), number);
        if (error != std::errc() || !std::isfinite(number)) {
            return false;
        }
        at = static_cast<size_t>(end - text.data());
    }
    return true;
}

// Half away from zero, as FreeType rounds fixed-point values.
int64_t RoundAway(double value)
{
    // For example 2.5 becomes 3 and -2.5 becomes -3.
    return static_cast<int64_t>(value < 0 ? -std::floor(-value + 0.5) : std::floor(value + 0.5));
}

int64_t DivFix(int64_t a, int64_t b)
{
    const bool negative = (a < 0) != (b < 0);
    // Rounds to nearest on the magnitudes: DivFix(1000, 32000) is (65536000 + 16000) / 32000 =
    // 2048.
    const int64_t quotient = (std::llabs(a) * FIXED_ONE + std::llabs(b) / 2) / std::llabs(b);
    return negative ? -quotient : quotient;
}

int64_t MulFix(int64_t a, int64_t b)
{
    const bool negative = (a < 0) != (b < 0);
    // MulFix(900, 67109) is (60398100 + 32768) / 65536 = 922.
    const int64_t product = (std::llabs(a) * std::llabs(b) + FIXED_ONE / 2) / FIXED_ONE;
    return negative ? -product : product;
}

int64_t PixelFloor(int64_t value)
{
    // Clearing the low six bits floors toward negative infinity for negatives too, so -205 becomes
    // -256.
    return value & ~(PIXEL_ONE - 1);
}

int64_t PixelCeil(int64_t value)
{
    return PixelFloor(value + PIXEL_ONE - 1);
}

std::optional<Type1Header> HeaderOfFile(const char* path)
{
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray start = file.read(MAX_HEADER_BYTES);
    return ParseType1Header(std::string_view(start.constData(), static_cast<size_t>(start.size())));
}

} // namespace

std::optional<Type1Header> ParseType1Header(std::string_view text)
{
    // Without "eexec", find gives npos and the whole text is kept.
    text = text.substr(0, text.find(ENCRYPTED_PART));
    std::array<double, BOX_NUMBERS> box{};
    std::array<double, MATRIX_NUMBERS> matrix{};
    if (!ReadNumbers(text, BOUNDING_BOX, box) || !ReadNumbers(text, FONT_MATRIX, matrix)) {
        return std::nullopt;
    }
    // Element 3 is the vertical scale: the usual 0.001 gives exactly 65536, and 1/2048 gives
    // 32000.
    const double fixedScale = std::fabs(matrix[MATRIX_VERTICAL_SCALE]) * STANDARD_UNITS_PER_EM * FIXED_ONE;
    // The negated form also refuses a zero scale; scales above 1 and box edges outside 16 bits are
    // refused too.
    if (std::fabs(box[BOX_BOTTOM]) > MAX_FONT_UNITS || std::fabs(box[BOX_TOP]) > MAX_FONT_UNITS ||
        !(fixedScale >= 1) || fixedScale > STANDARD_UNITS_PER_EM * FIXED_ONE) {
        return std::nullopt;
    }
    const int64_t scale = RoundAway(fixedScale);
    // In effect the inverse of the vertical scale: 1000 for 0.001, 2048 for 1/2048.
    const int64_t unitsPerEm = scale == FIXED_ONE ? STANDARD_UNITS_PER_EM : DivFix(STANDARD_UNITS_PER_EM, scale);
    if (unitsPerEm <= 0 || unitsPerEm > MAX_UNITS_PER_EM) {
        return std::nullopt;
    }
    return Type1Header{RoundAway(box[BOX_BOTTOM]), RoundAway(box[BOX_TOP]), unitsPerEm};
}

int Type1CellHeight(const Type1Header& header, int pixels)
{
    // Pixels per font unit in 16.16: 16 pixels at 1000 units gives DivFix(1024, 1000) = 67109.
    const int64_t scale = DivFix(static_cast<int64_t>(pixels) * PIXEL_ONE, header.unitsPerEm);
    const int64_t ascent = PixelCeil(MulFix(header.top, scale));
    const int64_t descent = PixelFloor(MulFix(header.bottom, scale));
    // Top 900 and bottom -200 at that scale give 922 and -205; rounded outwards they become 960
    // and -256, so (960 + 256) / 64 = 19 pixels.
    return static_cast<int>((ascent - descent) / PIXEL_ONE);
}

std::optional<int> FamilyType1CellHeight(const QString& family, int pixels)
{
    const QByteArray name = family.toUtf8();
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_FONTFORMAT, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    if (fonts == nullptr) {
        return std::nullopt;
    }
    // Whichever of the family's files Qt takes for a weight and style, it finds this height.
    std::optional<int> height;
    // A family with no files leaves height empty.
    for (int i = 0; i < fonts->nfont; ++i) {
        FcChar8* path = nullptr;
        FcChar8* format = nullptr;
        std::optional<Type1Header> header;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &path) == FcResultMatch &&
            FcPatternGetString(fonts->fonts[i], FC_FONTFORMAT, 0, &format) == FcResultMatch &&
            std::string_view(reinterpret_cast<const char*>(format)) == TYPE1_FORMAT) {
            header = HeaderOfFile(reinterpret_cast<const char*>(path));
        }
        const std::optional<int> fileHeight = header ? std::optional<int>(Type1CellHeight(*header, pixels)) : std::nullopt;
        // A file that is not Type 1, fails to parse, or disagrees with an earlier height makes the
        // whole answer empty.
        if (!fileHeight || (height && *height != *fileHeight)) {
            height.reset();
            break;
        }
        height = fileHeight;
    }
    // The path and format strings point into these patterns, so they are used only before this.
    FcFontSetDestroy(fonts);
    return height;
}
