// Reads a screenshot that xwd wrote (24 or 32 bits a pixel, as Xvfb's screens are) and answers
// what the end-to-end tests ask of it:
//   xwd_probe SHOT.xwd png OUT.png               the screenshot as a PNG, to look at
//   xwd_probe SHOT.xwd count RRGGBB X Y W H     how many pixels of that colour the area holds
//   xwd_probe SHOT.xwd run RRGGBB LENGTH         "X Y" of the first row-wise run of exactly LENGTH
//                                               pixels of that colour, from the top; nothing if none
//   xwd_probe SHOT.xwd match RRGGBB ROW...       "X Y" of every place, top to bottom, where the
//                                               picture ROW... shows: '1' a pixel of that colour,
//                                               '0' a pixel of another
// Exit status 2 on a file it cannot read or a bad request.
#include <QByteArray>
#include <QImage>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

constexpr int HEADER_FIELDS = 25;
constexpr int COLOR_ENTRY_SIZE = 12;
constexpr uint32_t ZPIXMAP = 2;
constexpr uint32_t LSB_FIRST = 0;
constexpr int FAILED = 2;
constexpr const char* USAGE =
    "usage: xwd_probe SHOT.xwd png OUT.png | count RRGGBB X Y W H | run RRGGBB LENGTH | match RRGGBB ROW...\n";

enum Field {
    FIELD_HEADER_SIZE = 0,
    FIELD_PIXMAP_FORMAT = 2,
    FIELD_WIDTH = 4,
    FIELD_HEIGHT = 5,
    FIELD_BYTE_ORDER = 7,
    FIELD_BITS_PER_PIXEL = 11,
    FIELD_BYTES_PER_LINE = 12,
    FIELD_RED_MASK = 14,
    FIELD_GREEN_MASK = 15,
    FIELD_BLUE_MASK = 16,
    FIELD_COLOR_COUNT = 19,
};

uint32_t BigEndian(const unsigned char* bytes)
{
    return (uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) | (uint32_t{bytes[2]} << 8) | bytes[3];
}

// The 8 bits of a channel under its mask.
int Channel(uint32_t pixel, uint32_t mask)
{
    if (mask == 0) {
        return 0;
    }
    int shift = 0;
    while (((mask >> shift) & 1) == 0) {
        ++shift;
    }
    return static_cast<int>((pixel & mask) >> shift) & 0xFF;
}

bool ReadXwd(const char* path, QImage* image)
{
    std::ifstream file(path, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (bytes.size() < HEADER_FIELDS * 4) {
        return false;
    }
    uint32_t header[HEADER_FIELDS];
    for (int i = 0; i < HEADER_FIELDS; ++i) {
        header[i] = BigEndian(&bytes[static_cast<size_t>(i) * 4]);
    }
    const uint32_t bitsPerPixel = header[FIELD_BITS_PER_PIXEL];
    if (header[FIELD_PIXMAP_FORMAT] != ZPIXMAP || (bitsPerPixel != 24 && bitsPerPixel != 32)) {
        return false;
    }
    const size_t start = header[FIELD_HEADER_SIZE] + static_cast<size_t>(header[FIELD_COLOR_COUNT]) * COLOR_ENTRY_SIZE;
    const int width = static_cast<int>(header[FIELD_WIDTH]);
    const int height = static_cast<int>(header[FIELD_HEIGHT]);
    const size_t stride = header[FIELD_BYTES_PER_LINE];
    if (start + stride * static_cast<size_t>(height) > bytes.size() || stride * 8 < width * bitsPerPixel) {
        return false;
    }
    *image = QImage(width, height, QImage::Format_RGB32);
    const int pixelBytes = static_cast<int>(bitsPerPixel / 8);
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = &bytes[start + stride * static_cast<size_t>(y)];
        for (int x = 0; x < width; ++x) {
            const unsigned char* at = row + static_cast<ptrdiff_t>(x) * pixelBytes;
            uint32_t pixel = 0;
            for (int b = 0; b < pixelBytes; ++b) {
                int shift = header[FIELD_BYTE_ORDER] == LSB_FIRST ? 8 * b : 8 * (pixelBytes - 1 - b);
                pixel |= uint32_t{at[b]} << shift;
            }
            image->setPixel(x, y,
                            qRgb(Channel(pixel, header[FIELD_RED_MASK]), Channel(pixel, header[FIELD_GREEN_MASK]),
                                 Channel(pixel, header[FIELD_BLUE_MASK])));
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QImage image;
    if (argc < 3 || !ReadXwd(argv[1], &image)) {
        std::fputs(USAGE, stderr);
        return FAILED;
    }
    const QString request = QString::fromLocal8Bit(argv[2]);
    if (request == QStringLiteral("png") && argc == 4) {
        return image.save(QString::fromLocal8Bit(argv[3]), "PNG") ? 0 : FAILED;
    }
    if (request == QStringLiteral("count") && argc == 8) {
        const QRgb colour = 0xFF000000u | static_cast<QRgb>(std::strtoul(argv[3], nullptr, 16));
        const QRect area = QRect(std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]), std::atoi(argv[7]))
                               .intersected(image.rect());
        long count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                count += image.pixel(x, y) == colour ? 1 : 0;
            }
        }
        std::printf("%ld\n", count);
        return 0;
    }
    if (request == QStringLiteral("run") && argc == 5) {
        const QRgb colour = 0xFF000000u | static_cast<QRgb>(std::strtoul(argv[3], nullptr, 16));
        const int length = std::atoi(argv[4]);
        for (int y = 0; y < image.height(); ++y) {
            int x = 0;
            while (x < image.width()) {
                int end = x;
                while (end < image.width() && image.pixel(end, y) == colour) {
                    ++end;
                }
                if (end - x == length) {
                    std::printf("%d %d\n", x, y);
                    return 0;
                }
                x = end > x ? end : x + 1;
            }
        }
        return 0;
    }
    if (request == QStringLiteral("match") && argc >= 5) {
        const QRgb colour = 0xFF000000u | static_cast<QRgb>(std::strtoul(argv[3], nullptr, 16));
        std::vector<QByteArray> rows;
        for (int i = 4; i < argc; ++i) {
            rows.emplace_back(argv[i]);
        }
        const int width = static_cast<int>(rows[0].size());
        const int height = static_cast<int>(rows.size());
        auto matches = [&](int left, int top) {
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    bool wanted = x < rows[y].size() && rows[y][x] == '1';
                    if ((image.pixel(left + x, top + y) == colour) != wanted) {
                        return false;
                    }
                }
            }
            return true;
        };
        for (int y = 0; y + height <= image.height(); ++y) {
            for (int x = 0; x + width <= image.width(); ++x) {
                if (matches(x, y)) {
                    std::printf("%d %d\n", x, y);
                }
            }
        }
        return 0;
    }
    std::fputs(USAGE, stderr);
    return FAILED;
}
