#pragma once

#include <cstdint>

// What a run that ends badly costs.
namespace losses {

// The bag and the equipment.
void LoseBelongings();
// What LoseGold will take: half of the gold carried, a quarter for a miser, and a tenth less of that for each
// love-of-money card in the hand.
std::int64_t GoldLoss();
void LoseGold();

} // namespace losses
