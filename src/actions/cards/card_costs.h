#pragma once

#include <optional>

namespace cards {

// Pays a CardData::C_PAY_*. Gives the number of cards it took, for the effects that grow with it;
// nothing, and a log line, when it cannot be paid.
std::optional<int> PayCost(int payNo);

} // namespace cards
