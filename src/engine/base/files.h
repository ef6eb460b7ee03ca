#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// All of these throw when they fail.
namespace files {

// The user's private folder for saves.
std::filesystem::path DataFolder();

std::string Read(const std::filesystem::path& file);

// Writes a side file, syncs it and renames it over the target, so that whatever happens meanwhile
// the target holds either its old or its new content.
void WriteSafely(const std::filesystem::path& file, std::string_view bytes);

} // namespace files
