/*
 * Grid arithmetic over the eight directions, driven by tables indexed by direction code. A code
 * becomes an offset through kSteps, and an offset is turned back by looking up its signs there, so
 * the order of that table defines the codes and kFlanks has to follow it.
 */
#include "core/pos.h"

#include <array>

namespace {

// By direction.
constexpr std::array<Pos, 8> kSteps{{{0, 1}, {-1, 0}, {1, 0}, {0, -1}, {-1, 1}, {1, 1}, {-1, -1}, {1, -1}}};
// Direction 0 steps by {0, 1}; its flanks 4 and 5 step by {-1, 1} and {1, 1}, the cells on either
// side of the one ahead.
constexpr std::array<std::array<int, 2>, 8> kFlanks{{{4, 5}, {6, 4}, {7, 5}, {6, 7}, {0, 1}, {0, 2}, {3, 1}, {3, 2}}};

// clang-format off
constexpr std::array<Pos, 13> kWithinTwoSteps{{
    {0, 0},
    {0, -1}, {-1, 0}, {1, 0}, {0, 1},
    {-1, -1}, {1, -1}, {-1, 1}, {1, 1},
    {0, -2}, {-2, 0}, {2, 0}, {0, 2},
}};
// clang-format on

int Sign(int number)
{
    return (number > 0) - (number < 0);
}

template <class Offsets> Array<Pos> Around(Pos centre, const Offsets& offsets)
{
    Array<Pos> cells;
    for (const Pos offset : offsets)
        cells.Add(centre.Add(offset));
    return cells;
}

} // namespace

std::optional<Pos> Pos::GetVectorPos(int direction)
{
    if (direction < 0 || direction >= std::ssize(kSteps))
        return std::nullopt;
    return kSteps[direction];
}

Pos Pos::GetToPos(int direction, int distance) const
{
    return Add(kSteps.at(direction).Multiplication(distance));
}

int Pos::GetDirection(Pos to) const
{
    // An offset of (5, -1) becomes the step (1, -1), which is direction 7. Only (0, 0) is not in
    // the table.
    const Pos step(Sign(to.pX - pX), Sign(to.pY - pY));
    const auto found = std::find(kSteps.begin(), kSteps.end(), step);
    return found == kSteps.end() ? 0 : static_cast<int>(found - kSteps.begin());
}

Array<Pos> Pos::GetAroundPos() const
{
    return Around(*this, kSteps);
}

Array<Pos> Pos::GetAroundPos_Center() const
{
    return Around(*this, kWithinTwoSteps);
}

OrderedMap<Pos> Pos::GetTriPos(int direction) const
{
    OrderedMap<Pos> cells;
    cells.Add(direction, GetToPos(direction));
    for (const int flank : kFlanks.at(direction))
        cells.Add(flank, GetToPos(flank));
    return cells;
}
