#pragma once

#include <filesystem>
#include <iosfwd>

// Loads the master files of `folder` with the game's own readers and prints each problem, with its
// file and line where it has one: rows that do not parse, ids that lead nowhere, content that no
// player can reach, behaviours that no row uses, floors that the generators cannot build, and rows
// that would crash or lock the game. Gives the number of problems.
int CheckData(const std::filesystem::path& folder, std::ostream& out);
