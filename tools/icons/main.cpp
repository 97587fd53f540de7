/*
 * Command-line entry that exports the program's own icon. It requires a name, a directory and at
 * least one size, and parses every size before anything is drawn. It then looks up PROGRAM_ICON_ID
 * in the program's resources and passes everything to ExportIcons, whose result becomes the exit
 * code. Bad arguments exit with EXIT_USAGE and a missing icon with 1.
 */
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "platform/bitmaps.h"
#include "resources/program_resources.h"
#include "tools/icons/export_icons.h"

namespace {

constexpr int EXIT_USAGE = 2;
constexpr long LARGEST_SIZE = 4096; // pixels: far above any theme's, yet a sane allocation
constexpr const char* USAGE = "usage: orvanel-icons NAME DIRECTORY SIZE...\n"
                              "       writes the program's icon as DIRECTORY/SIZExSIZE/apps/NAME.png\n";

// A size in pixels, or 0 when the word is not a positive number.
int ParseSize(const std::string& word)
{
    char* end = nullptr;
    long size = std::strtol(word.c_str(), &end, 10);
    // An end equal to the start means no digits were read, and any character left after the
    // digits, as in "48px", refuses the word; 0, negatives and values above LARGEST_SIZE also give
    // 0.
    return end != word.c_str() && *end == 0 && size > 0 && size <= LARGEST_SIZE ? static_cast<int>(size) : 0;
}

} // namespace

int main(int argc, char** argv)
{
    // The program name, NAME and DIRECTORY, plus at least one SIZE.
    if (argc < 4) {
        std::cerr << USAGE;
        return EXIT_USAGE;
    }
    std::vector<int> sizes;
    for (int i = 3; i < argc; ++i) {
        int size = ParseSize(argv[i]);
        if (size == 0) {
            std::cerr << "orvanel-icons: not a size: " << argv[i] << "\n" << USAGE;
            return EXIT_USAGE;
        }
        sizes.push_back(size);
    }
    static const ResourceModule program = ProgramResources({});
    const IconResource* icon = FindIconResource(&program, PROGRAM_ICON_ID);
    if (icon == nullptr) {
        std::cerr << "orvanel-icons: the program holds no icon " << PROGRAM_ICON_ID << "\n";
        return 1;
    }
    return ExportIcons(*icon, argv[1], argv[2], sizes, std::cerr);
}
