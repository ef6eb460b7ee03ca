#pragma once

#include <filesystem>

// "resources" beside the executable. Throws when it is missing.
std::filesystem::path ShippedResourceFolder();

// The user's per-application data folder.
std::filesystem::path DefaultDataFolder();
