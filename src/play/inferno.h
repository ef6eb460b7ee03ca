#pragma once

#include <string_view>

// The descent through hell: the one dungeon whose floors go by name.
namespace inferno {

inline constexpr int kDungeon = 10017;
inline constexpr int kGateFloor = 2;

// Empty for a floor that has none.
std::string_view FloorName(int floor);

} // namespace inferno
