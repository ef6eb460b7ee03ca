#pragma once

// What a run that ends badly costs.
namespace losses {

// The bag and the equipment.
void LoseBelongings();
// Half of the gold carried, or less for a miser.
void LoseGold();

} // namespace losses
