/*
 * Dispatches the book tool's command line: compile, show and import each need an exact argument
 * count, and anything else prints the usage and returns EXIT_USAGE.
 */
#include <iostream>
#include <string>

#include "tools/book/commands.h"

namespace {

constexpr const char* USAGE = "usage: orvanel-book compile SOURCE OUT.cpp\n"
                              "       orvanel-book show N|index [SOURCE]\n"
                              "       orvanel-book import VERSES.tsv OUTFILE\n";

} // namespace

int main(int argc, char** argv)
{
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "compile" && argc == 4) {
        return RunCompile(argv[2], argv[3], std::cout, std::cerr);
    }
    if (command == "show" && (argc == 3 || argc == 4)) {
        // Without a SOURCE argument, show reads the source at ORVANEL_BOOK_SOURCE.
        return RunShow(argv[2], argc == 4 ? argv[3] : ORVANEL_BOOK_SOURCE, std::cout, std::cerr);
    }
    if (command == "import" && argc == 4) {
        return RunImport(argv[2], argv[3], std::cerr);
    }
    std::cerr << USAGE;
    return EXIT_USAGE;
}
