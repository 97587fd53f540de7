/*
 * Writes one PNG per requested size, in order. It stops at the first size that cannot be drawn,
 * whose folder cannot be made, or whose file cannot be written; files for the earlier sizes stay
 * on disk.
 */
#include "tools/icons/export_icons.h"

#include <filesystem>
#include <system_error>

#include "tools/icons/icon_images.h"
#include "tools/icons/png_file.h"

int ExportIcons(const IconResource& icon, const std::string& name, const std::string& directory,
                std::span<const int> sizes, std::ostream& errors)
{
    for (int size : sizes) {
        BitmapHandle drawn = DrawIconAtSize(icon, size);
        if (drawn == nullptr) {
            errors << "orvanel-icons: icon " << icon.id << " cannot be drawn at " << size << " pixels\n";
            return 1;
        }
        // For directory "out", size 48 and name "app" the file is out/48x48/apps/app.png.
        std::filesystem::path folder = std::filesystem::path(directory) /
                                       (std::to_string(size) + "x" + std::to_string(size)) / "apps";
        std::error_code failure;
        std::filesystem::create_directories(folder, failure);
        std::string error;
        // A folder failure skips the write. The bitmap is deleted before the check, so neither
        // outcome leaks it.
        bool written = !failure && WritePngFile(*drawn, (folder / (name + ".png")).string(), error);
        DeleteBitmap(drawn);
        if (!written) {
            // Reports the folder's error when create_directories failed, otherwise WritePngFile's
            // message.
            errors << "orvanel-icons: " << (failure ? folder.string() + ": " + failure.message() : error) << "\n";
            return 1;
        }
    }
    return 0;
}
