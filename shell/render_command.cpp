/*
 * Turns a --render command line into RenderOptions and paints one article's page into a PNG file
 * without showing a window. ParseRenderOptions starts from the defaults and reads the article
 * number from argv[2]. It then reads option and value pairs from argv[3] on. RunRenderCommand
 * calls it first, then starts off-screen graphics, settles the font and sets appState's module,
 * font, flags and colours. After that it creates the picture and the view, loads, lays out and
 * paints the article, and saves the PNG. Each failure prints one "orvanel:" line to stderr and
 * picks the exit status.
 */
#include "shell/render_command.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>

#include "platform/offscreen.h"
#include "platform/text_encoding.h"
#include "platform/translation.h"
#include "resources/book_module.h"
#include "store/article_loader.h"
#include "store/letter_code.h"
#include "view/article_view.h"

namespace {

constexpr int DEFAULT_WIDTH = 240;
constexpr int DEFAULT_HEIGHT = 320;
constexpr int32_t DEFAULT_FONT_SIZE = 16;
// Upper bound for each side given by --size.
constexpr int MAX_SIDE = 8192;

// The whole text must be a decimal number in range. A trailing character ("12x"), empty text or a
// number too large for long all fail here, and *value is untouched on failure.
bool ParseInt(std::string_view text, long minimum, long maximum, long* value)
{
    long parsed = 0;
    auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (status != std::errc() || end != text.data() + text.size() || parsed < minimum || parsed > maximum) {
        return false;
    }
    *value = parsed;
    return true;
}

// "AxB" with both parts in range.
bool ParsePair(std::string_view text, char separator, long minimum, long maximum, long* first, long* second)
{
    // Splits at the first separator, so "10x20x30" gives a first part of "10" and a second part of
    // "20x30", and the second part fails ParseInt.
    size_t at = text.find(separator);
    return at != std::string_view::npos && ParseInt(text.substr(0, at), minimum, maximum, first) &&
           ParseInt(text.substr(at + 1), minimum, maximum, second);
}

bool ParseFont(std::string_view text, RenderOptions* options)
{
    // Splits at the last colon, so a face name may itself hold colons: "A:B:12" gives face "A:B"
    // and size 12. At == 0 rejects an empty face. Negative sizes within the bound are accepted;
    // zero is not.
    size_t at = text.rfind(':');
    long size = 0;
    if (at == std::string_view::npos || at == 0 ||
        !ParseInt(text.substr(at + 1), -MAX_FONT_SIZE, MAX_FONT_SIZE, &size) || size == 0) {
        return false;
    }
    std::u16string face = Utf8ToUtf16(text.substr(0, at));
    // The face, counted in UTF-16 units, must leave room for a terminator in FACE_NAME_CAPACITY.
    // The options change only after both checks pass.
    if (face.size() >= FACE_NAME_CAPACITY) {
        return false;
    }
    options->faceName = face;
    options->fontSize = static_cast<int32_t>(size);
    return true;
}

// Stores the message and yields false, so each error path is a single return.
bool Fail(std::string* error, std::string message)
{
    *error = std::move(message);
    return false;
}

} // namespace

bool ParseRenderOptions(int argc, char** argv, RenderOptions* options, std::string* error)
{
    *options = RenderOptions{0, {}, DEFAULT_WIDTH, DEFAULT_HEIGHT, {}, DEFAULT_FONT_SIZE, 0, 0, 0, false};
    long number = 0;
    // Short-circuit keeps argv[2] from being read when it is missing.
    if (argc < 3 || !ParseInt(argv[2], 1, ARTICLE_COUNT, &number)) {
        return Fail(error,
                    FormatTextUtf8(u"--render needs an article number from 1 to %1", {std::to_string(ARTICLE_COUNT)}));
    }
    options->article = static_cast<int>(number);
    // --night is the only option without a value. Every other option takes the next argument, and
    // a repeated option keeps its last value.
    for (int i = 3; i < argc; ++i) {
        std::string_view option = argv[i];
        if (option == "--night") {
            options->night = true;
            continue;
        }
        // An option in last place with no value fails here before its name is checked, so a
        // trailing "--bogus" reports "needs a value" rather than "unknown option".
        if (i + 1 >= argc) {
            return Fail(error, FormatTextUtf8(u"%1 needs a value", {option}));
        }
        // The pre-increment consumes the value, so the loop resumes at the next option.
        std::string_view value = argv[++i];
        long first = 0;
        long second = 0;
        if (option == "--out") {
            options->outPath = value;
        } else if (option == "--size") {
            if (!ParsePair(value, 'x', 1, MAX_SIDE, &first, &second)) {
                return Fail(error,
                            FormatTextUtf8(u"--size needs WIDTHxHEIGHT, each from 1 to %1", {std::to_string(MAX_SIDE)}));
            }
            options->width = static_cast<int>(first);
            options->height = static_cast<int>(second);
        } else if (option == "--font") {
            if (!ParseFont(value, options)) {
                return Fail(error, FormatTextUtf8(u"--font needs FACE:SIZE, a face of at most %1 characters and a "
                                                  u"size other than 0",
                                                  {std::to_string(FACE_NAME_CAPACITY - 1)}));
            }
        } else if (option == "--top") {
            if (!ParseInt(value, 0, UINT16_MAX, &first)) {
                return Fail(error, FormatTextUtf8(u"--top needs a row from 0 to 65535"));
            }
            options->topLine = static_cast<uint16_t>(first);
        } else if (option == "--select") {
            // START may equal END; only START above END is refused.
            if (!ParsePair(value, ':', 0, UINT16_MAX, &first, &second) || first > second) {
                return Fail(error, FormatTextUtf8(u"--select needs START:END with 0 <= START <= END <= 65535"));
            }
            options->selStart = static_cast<uint16_t>(first);
            options->selEnd = static_cast<uint16_t>(second);
        } else {
            return Fail(error, FormatTextUtf8(u"unknown option %1", {option}));
        }
    }
    // Checked after the loop, so --out may appear anywhere among the options.
    if (options->outPath.empty()) {
        return Fail(error, FormatTextUtf8(u"--render needs --out FILE.png"));
    }
    return true;
}

int RunRenderCommand(int argc, char** argv)
{
    RenderOptions options{};
    std::string error;
    if (!ParseRenderOptions(argc, argv, &options, &error)) {
        std::fprintf(stderr, "orvanel: %s\n", error.c_str());
        // A usage error returns before any graphics are started.
        return RENDER_EXIT_USAGE;
    }
    StartOffscreenGraphics(argc, argv);

    FontSettings font{};
    font.fontSize = options.fontSize;
    font.fontAsciiBase = DEFAULT_FONT_ASCII_BASE;
    if (!options.faceName.empty()) {
        // Copies at most FACE_NAME_CAPACITY - 1 units. The terminator comes from font being
        // zero-initialised, and ParseFont has already kept the face short enough that nothing is
        // cut.
        options.faceName.copy(font.faceName, FACE_NAME_CAPACITY - 1);
    } else if (!FindFirstHebrewFace(font.faceName, FACE_NAME_CAPACITY)) {
        std::fprintf(stderr, "orvanel: %s\n", FormatTextUtf8(u"no installed font covers Hebrew").c_str());
        return RENDER_EXIT_FAILED;
    }
    // These appState fields are set before anything is laid out or painted.
    appState.instance = &BOOK_MODULE;
    appState.font = font;
    appState.flags = DEFAULT_FLAGS;
    SetNightColours(options.night);

    // Nothing else exists yet, so a failed picture needs no cleanup.
    ImageSurface* surface = CreateImageSurface(options.width, options.height);
    if (surface == nullptr) {
        std::fprintf(stderr, "orvanel: %s\n",
                     FormatTextUtf8(u"no memory for a %1x%2 picture",
                                    {std::to_string(options.width), std::to_string(options.height)})
                         .c_str());
        return RENDER_EXIT_FAILED;
    }
    Rect page{0, 0, options.width, options.height};
    ArticleView* view = CreateArticleView(ImageSurfaceDC(surface), &page, &font, INITIAL_LINE_CAPACITY);
    int loadError = 0;
    uint8_t* text = LoadArticle(options.article, &loadError);
    int status = RENDER_EXIT_OK;
    // A view that could not be created is reported with the same message, carrying whatever code
    // the load left (0 if it never set one).
    if (view == nullptr || text == nullptr) {
        std::fprintf(stderr, "orvanel: %s\n",
                     FormatTextUtf8(u"article %1 could not be loaded (code %2)",
                                    {std::to_string(options.article), std::to_string(loadError)})
                         .c_str());
        // std::free accepts null, so this line serves both a failed load and a missing view.
        std::free(text);
        status = RENDER_EXIT_FAILED;
    } else {
        LayoutArticle(view, text, false);
        // Scrolling and selection are applied to the laid-out view just before painting.
        view->topLine = options.topLine;
        view->selStart = options.selStart;
        view->selEnd = options.selEnd;
        PaintPage(view, true);
        std::string writeError;
        if (!SaveImageSurfacePng(surface, options.outPath, writeError)) {
            std::fprintf(stderr, "orvanel: %s\n", writeError.c_str());
            status = RENDER_EXIT_FAILED;
        }
    }
    // Runs on both branches, so the view and the picture are released whether or not the PNG was
    // written.
    FreeArticleView(view, true);
    DeleteImageSurface(surface);
    return status;
}
