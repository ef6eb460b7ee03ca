#pragma once

#include "engine/base/list.h"
#include "engine/base/ordered_map.h"

#include <cstdlib>
#include <optional>

// A cell of a floor, or the offset between two. y grows downwards. Directions are UnitData::C_DIR_*.
struct Pos {
    static constexpr const char* kRecordName = "Pos";

    constexpr Pos() = default;
    constexpr Pos(int x, int y) : pX(x), pY(y) {}

    constexpr Pos Add(Pos addPos) const { return {pX + addPos.pX, pY + addPos.pY}; }
    constexpr Pos Add(int x, int y) const { return {pX + x, pY + y}; }
    constexpr Pos Multiplication(int n) const { return {n * pX, n * pY}; }
    // The offset from this cell to `toPos`: a vector, not a length.
    constexpr Pos GetToDistance(Pos toPos) const { return {toPos.pX - pX, toPos.pY - pY}; }
    constexpr Pos Clone() const { return *this; }
    constexpr bool Compare(Pos target) const { return *this == target; }
    bool operator==(const Pos&) const = default;

    // Throws on a code that is no direction.
    Pos GetToPos(int direction, int distance = 1) const;
    // By the signs of the offset alone; down for the cell itself.
    int GetDirection(Pos to) const;
    // The eight neighbours, indexed by direction.
    Array<Pos> GetAroundPos() const;
    // The 13 cells within two steps, nearest first.
    Array<Pos> GetAroundPos_Center() const;
    // The cell ahead and then its two flanks, each keyed by its own direction.
    OrderedMap<Pos> GetTriPos(int direction) const;

    static std::optional<Pos> GetVectorPos(int direction);
    // Manhattan distance: a diagonal neighbour is 2 away.
    static int GetDistance(Pos from, Pos to) { return std::abs(from.pX - to.pX) + std::abs(from.pY - to.pY); }

    template <class Archive> void Fields(Archive& a)
    {
        a("pX", pX);
        a("pY", pY);
    }

    int pX = 0;
    int pY = 0;
};
