#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace resources {

// The place of a file that ships with the game: "data/Job.txt".
std::filesystem::path File(std::string_view path);

// A value of settings.txt. Throws on an unknown key.
std::string Setting(std::string_view key);

} // namespace resources
