/*
 * Reads whole files and replaces them by way of a side file. The data folder and the syncing come
 * from the running host, so writing needs an application, while Read does not.
 */
#include "engine/base/files.h"

#include "engine/host.h"

#include <fstream>
#include <stdexcept>

namespace files {

std::filesystem::path DataFolder()
{
    return Host::Current().DataFolder();
}

std::string Read(const std::filesystem::path& file)
{
    std::string bytes(std::filesystem::file_size(file), '\0');
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        throw std::runtime_error("cannot read " + file.string());
    return bytes;
}

void WriteSafely(const std::filesystem::path& file, std::string_view bytes)
{
    const std::filesystem::path side = file.string() + ".new";
    try {
        std::ofstream stream(side, std::ios::binary);
        stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closed before the check, since closing flushes and can itself fail.
        stream.close();
        if (!stream)
            throw std::runtime_error("cannot write " + side.string());
        Host::Current().SyncToDisk(side);
        std::filesystem::rename(side, file);
    } catch (...) {
        // With an error_code, remove does not throw, so the first error is the one passed on.
        std::error_code ignored;
        std::filesystem::remove(side, ignored);
        throw;
    }
    // The folder is synced to make the rename itself last.
    Host::Current().SyncToDisk(std::filesystem::absolute(file).parent_path());
}

} // namespace files
