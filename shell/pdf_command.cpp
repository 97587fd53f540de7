/*
 * Runs the headless PDF export. The command line is split into --out and the words of the place,
 * and the place is parsed. A font is taken from the saved settings, and the place is set onto a
 * PDF surface that is then written to the output file. Command-line and place problems return 2
 * with a usage line. No Hebrew font, no PDF surface, or a failed write returns 1. Success returns
 * 0.
 */
#include "shell/pdf_command.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "export/print_document.h"
#include "platform/offscreen.h"
#include "platform/print.h"
#include "platform/text_encoding.h"
#include "platform/translation.h"
#include "resources/book_module.h"
#include "shell/settings_store.h"
#include "state/app_state.h"
#include "store/places.h"

namespace {

constexpr int PDF_EXIT_OK = 0;
constexpr int PDF_EXIT_FAILED = 1;
constexpr int PDF_EXIT_USAGE = 2;

int Usage(const std::string& why)
{
    std::fprintf(stderr, "orvanel: %s\n%s\n", why.c_str(),
                 FormatTextUtf8(u"usage: orvanel --pdf PLACE --out FILE.pdf").c_str());
    return PDF_EXIT_USAGE;
}

// The face and size the reader shows the page in, as the settings keep them: the size last chosen
// in the font dialog rather than a zoom of the moment. The first face that covers Hebrew when
// none is kept.
bool SettingsFont(FontSettings* font)
{
    *font = FontSettings{};
    font->fontAsciiBase = FONT_ASCII_BASE_UNICODE;
    // The chosen size falls back to the stored size, which itself falls back to 0. Both pass
    // through BoundedFontSize, so an absent or out-of-range value ends at whatever that function
    // bounds it to.
    const int32_t size = BoundedFontSize(ReadProductDword(FONT_SIZE_VALUE, 0));
    font->fontSize = BoundedFontSize(ReadProductDword(CHOSEN_FONT_SIZE_VALUE, size));
    if (char16_t* name = ReadProductString(FONT_NAME_VALUE)) {
        // The face name is cut to FACE_NAME_CAPACITY - 1 units. The rest of faceName stays zero
        // from the reset above, which terminates it.
        std::u16string_view(name).substr(0, FACE_NAME_CAPACITY - 1).copy(font->faceName, FACE_NAME_CAPACITY - 1);
        std::free(name);
    }
    // A stored face is used as it is, with no check that it covers Hebrew. An installed Hebrew
    // face is searched for only when none is stored.
    return font->faceName[0] != 0 || FindFirstHebrewFace(font->faceName, FACE_NAME_CAPACITY);
}

} // namespace

int RunPdfCommand(int argc, char** argv)
{
    std::u16string typed;
    std::string out;
    // Arguments start after the program name and --pdf. Words not starting with -- are joined with
    // single spaces, so `--pdf a b --out x.pdf` gives the place text "a b".
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--out") == 0) {
            // --out as the last argument, or followed by an empty one, is a usage error. A later
            // --out replaces an earlier one.
            if (i + 1 >= argc || argv[i + 1][0] == 0) {
                return Usage(FormatTextUtf8(u"--out needs a file name"));
            }
            out = argv[++i];
        } else if (argv[i][0] == '-' && argv[i][1] == '-') {
            return Usage(FormatTextUtf8(u"--pdf does not take %1", {argv[i]}));
        } else {
            typed += (typed.empty() ? u"" : u" ") + Utf8ToUtf16(argv[i]);
        }
    }
    if (out.empty()) {
        return Usage(FormatTextUtf8(u"--pdf needs --out FILE.pdf"));
    }
    appState.instance = &BOOK_MODULE;
    Place place{};
    std::u16string error;
    if (!ParsePlace(typed, &place, &error)) {
        return Usage("--pdf: " + Utf16ToUtf8(error));
    }
    // Graphics start only after the command line and the place are accepted, so usage errors need
    // no display.
    StartOffscreenGraphics(argc, argv);
    FontSettings font{};
    if (!SettingsFont(&font)) {
        std::fprintf(stderr, "orvanel: %s\n", FormatTextUtf8(u"no installed font covers Hebrew").c_str());
        return PDF_EXIT_FAILED;
    }
    PrintSurface* surface = CreatePdfSurface(FormatPlace(place));
    if (surface == nullptr) {
        std::fprintf(stderr, "orvanel: %s\n", FormatTextUtf8(PDF_NOT_SET_UP).c_str());
        return PDF_EXIT_FAILED;
    }
    std::string why;
    // FinishPrintSurface runs only when the place was set. The surface is deleted either way
    // before the result is reported.
    const bool written = PrintPlace(surface, place, font, &why) && FinishPrintSurface(surface, out, why);
    DeletePrintSurface(surface);
    if (!written) {
        std::fprintf(stderr, "orvanel: %s\n", why.c_str());
        return PDF_EXIT_FAILED;
    }
    return PDF_EXIT_OK;
}
