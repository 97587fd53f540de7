/*
 * Writes a C++ source file that holds each compiled resource as a named byte array, plus a table
 * of entries that point at those arrays. BOOK_MODULE is built from that table. The arrays are
 * written first so that the table can name them.
 */
#include "tools/book/cpp_emitter.h"

#include <cstdio>

namespace {

constexpr int BYTES_PER_LINE = 16;

// For example, id 1001 gives RESOURCE_1001.
std::string ArrayName(uint16_t id) { return "RESOURCE_" + std::to_string(id); }

void EmitBytes(const std::vector<uint8_t>& bytes, std::string& out)
{
    char hex[sizeof "0xff,"];
    for (size_t i = 0; i < bytes.size(); ++i) {
        // Sixteen bytes to a line, each written as "0x1f," with a trailing comma, which array
        // initializers allow.
        out += i % BYTES_PER_LINE == 0 ? "\n    " : " ";
        std::snprintf(hex, sizeof hex, "0x%02x,", bytes[i]);
        out += hex;
    }
    out += "\n";
}

} // namespace

std::string EmitResourceModule(const std::vector<CompiledResource>& resources, const std::string& sourceName)
{
    std::string out = "// Made by orvanel-book from " + sourceName + "; edit that, not this.\n"
                      "#include \"resources/book_module.h\"\n\n"
                      "#include <cstdint>\n\n"
                      "namespace {\n";
    for (const CompiledResource& resource : resources) {
        out += "\nconst uint8_t " + ArrayName(resource.id) + "[] = {";
        EmitBytes(resource.bytes, out);
        out += "};\n";
    }
    out += "\nconst ResourceEntry ENTRIES[] = {\n";
    for (const CompiledResource& resource : resources) {
        // Each entry gives the id, the RCDATA type, the array and the array's size as taken by
        // sizeof.
        out += "    {" + std::to_string(resource.id) + ", RESOURCE_TYPE_RCDATA, " + ArrayName(resource.id) + ", sizeof " +
               ArrayName(resource.id) + "},\n";
    }
    // Built field by field so that the module's other tables stay empty whatever they are.
    out += "};\n\n"
           "constexpr ResourceModule BookModule()\n"
           "{\n"
           "    ResourceModule module{};\n"
           "    module.entries = ENTRIES;\n"
           "    return module;\n"
           "}\n\n"
           "} // namespace\n\n"
           "constinit const ResourceModule BOOK_MODULE = BookModule();\n";
    return out;
}
