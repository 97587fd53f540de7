#include <dlfcn.h>

#include <string>

#include "platform/program_path.h"
#include "platform/qt/qt_printer_module.h"
#include "platform/text_encoding.h"

namespace {

// The folder the running program is in, with its last slash; empty when unknown.
std::string ProgramFolder()
{
    const std::string path = Utf16ToUtf8(ProgramPath());
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Tries the build tree's place, then the package's; the first that loads is kept (never closed:
// the printers it made may outlive any one print).
const PrinterModule* Load(std::string* error)
{
    const std::string folder = ProgramFolder();
    if (folder.empty()) {
        *error = "the program's own folder is unknown";
        return nullptr;
    }
    error->clear();
    for (const std::string& path : {folder + PRINTER_MODULE_FILE, folder + ORVANEL_MODULE_DIR "/" + PRINTER_MODULE_FILE}) {
        void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (module == nullptr) {
            *error += (error->empty() ? "" : "; ") + std::string(dlerror());
            continue;
        }
        using Entry = const PrinterModule* (*)();
        auto entry = reinterpret_cast<Entry>(dlsym(module, PRINTER_MODULE_ENTRY));
        if (entry == nullptr) {
            *error += (error->empty() ? "" : "; ") + path + " has no " + PRINTER_MODULE_ENTRY;
            continue;
        }
        return entry();
    }
    return nullptr;
}

} // namespace

const PrinterModule* LoadPrinterModule(std::string* error)
{
    static std::string firstError;
    static const PrinterModule* const module = Load(&firstError);
    if (module == nullptr) {
        *error = firstError;
    }
    return module;
}
