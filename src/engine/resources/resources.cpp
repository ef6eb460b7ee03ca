/*
 * Finds files below the host's resource folder and looks up settings, reading their file anew on
 * each call.
 */
#include "engine/resources/resources.h"

#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "engine/host.h"

#include <fmt/core.h>
#include <stdexcept>

namespace resources {

std::filesystem::path File(std::string_view path)
{
    return Host::Current().ResourceFolder() / path;
}

std::string Setting(std::string_view key)
{
    for (const std::string_view line : Split(files::Read(File("settings.txt")), '\n')) {
        const std::size_t equals = line.find('=');
        // Only the first '=' divides, so "a = b=c" gives "b=c". The first line with the key wins,
        // and lines without '=' are skipped.
        if (equals != line.npos && Trim(line.substr(0, equals)) == key)
            return std::string(Trim(line.substr(equals + 1)));
    }
    throw std::runtime_error(fmt::format("settings.txt has no \"{}\"", key));
}

} // namespace resources
