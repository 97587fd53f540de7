/*
 * Runs the three subcommands. Each reads its input file, turns it into resources or into a book
 * source, and then either writes an output file whole through ReplaceFileContent or prints to
 * `out`. Every step returns false with its own message, and the chain stops at the first failure.
 * That message goes to `err` after the tool's name.
 */
#include "tools/book/commands.h"

#include <charconv>
#include <cstdio>
#include <system_error>
#include <vector>

#include "platform/file_replace.h"
#include "store/article_loader.h"
#include "tools/book/book_compiler.h"
#include "tools/book/container.h"
#include "tools/book/cpp_emitter.h"
#include "tools/book/file_io.h"
#include "tools/book/show.h"
#include "tools/book/verse_import.h"

namespace {

constexpr std::string_view INDEX_NAME = "index";
constexpr double PERCENT = 100.0;

std::string FileNameOf(const std::string& path)
{
    // Only '/' separates directories here: "src/book.txt" gives "book.txt".
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool CompileFile(const std::string& sourcePath, std::vector<CompiledResource>& resources, std::string& error)
{
    std::string text;
    // Compilation runs only on a file that was read; either step fills `error` when it fails.
    return ReadWholeFile(sourcePath, text, error) && CompileBookText(text, sourcePath, resources, error);
}

// Sums the text-length and packed-length fields from each resource's head. For example, 5000 bytes
// of text in 2000 bytes of stream prints "40.0%".
std::string Summary(const std::vector<CompiledResource>& resources)
{
    size_t textBytes = 0;
    size_t streamBytes = 0;
    for (const CompiledResource& resource : resources) {
        textBytes += ReadBigEndian16At(resource.bytes, CONTAINER_TEXT_LENGTH_OFFSET);
        streamBytes += ReadBigEndian16At(resource.bytes, CONTAINER_PACKED_LENGTH_OFFSET);
    }
    char ratio[sizeof "100.0%"];
    std::snprintf(ratio, sizeof ratio, "%.1f%%", PERCENT * static_cast<double>(streamBytes) / static_cast<double>(textBytes));
    return "orvanel-book: " + std::to_string(resources.size()) + " resources, " + std::to_string(textBytes) +
           " bytes of text in " + std::to_string(streamBytes) + " bytes of stream (" + ratio + ")\n";
}

// The resource id that `what` names, or 0 when it names none.
uint16_t ResourceIdOf(const std::string& what)
{
    if (what == INDEX_NAME) {
        return INDEX_RESOURCE_ID;
    }
    int number = 0;
    // from_chars accepts leading zeros and a minus sign but not '+' or spaces. "07" gives 7, "-3"
    // fails the range check and "7a" fails the end check.
    auto [end, failure] = std::from_chars(what.data(), what.data() + what.size(), number);
    if (failure != std::errc() || end != what.data() + what.size() || number < 1 || number > ARTICLE_COUNT) {
        return 0;
    }
    return static_cast<uint16_t>(ARTICLE_RESOURCE_BASE + number);
}

} // namespace

int RunCompile(const std::string& sourcePath, const std::string& outPath, std::ostream& out, std::ostream& err)
{
    std::vector<CompiledResource> resources;
    std::string error;
    // The output file is written only after the whole book has compiled, so a failing source never
    // reaches ReplaceFileContent.
    if (!CompileFile(sourcePath, resources, error) ||
        !ReplaceFileContent(outPath, EmitResourceModule(resources, FileNameOf(sourcePath)), error)) {
        err << "orvanel-book: " << error << "\n";
        return EXIT_ERROR;
    }
    out << Summary(resources);
    return EXIT_OK;
}

int RunShow(const std::string& what, const std::string& sourcePath, std::ostream& out, std::ostream& err)
{
    // The name is checked before the source is read, so a bad name exits with EXIT_USAGE even when
    // the source would not compile.
    uint16_t id = ResourceIdOf(what);
    if (id == 0) {
        err << "orvanel-book: \"" << what << "\" is no resource of the book: give an article number from 1 to "
            << ARTICLE_COUNT << ", or index\n";
        return EXIT_USAGE;
    }
    std::vector<CompiledResource> resources;
    std::string error;
    std::string shown;
    if (!CompileFile(sourcePath, resources, error) || !ShowResource(resources, id, shown, error)) {
        err << "orvanel-book: " << error << "\n";
        return EXIT_ERROR;
    }
    out << shown;
    return EXIT_OK;
}

int RunImport(const std::string& tablePath, const std::string& outPath, std::ostream& err)
{
    std::string table;
    std::string source;
    std::string error;
    // The imported source is written only when reading and importing have both succeeded.
    if (!ReadWholeFile(tablePath, table, error) || !ImportVerses(table, tablePath, source, error) ||
        !ReplaceFileContent(outPath, source, error)) {
        err << "orvanel-book: " << error << "\n";
        return EXIT_ERROR;
    }
    return EXIT_OK;
}
