#pragma once

#include <string_view>

// The questions that a floor puts to the player: the stairs, the pit, the next lap, the way home and the surrender.
namespace floor_questions {

bool IsOne(std::string_view popupName);

} // namespace floor_questions
