#pragma once

#include "engine/resources/sprite.h"

#include <fmt/format.h>

namespace monster_sheets {

inline const List<Sprite>& Load(int index)
{
    return Sprite::LoadSheet(fmt::format("image/Enemy/mons_{:03}", index));
}

// From a sheet whose rows face up, right, down and left to the order of a chip: down, left, right, up.
inline List<Sprite> InFacingOrder(const List<Sprite>& sheet)
{
    List<Sprite> sprites;
    for (int place : {6, 7, 8, 9, 10, 11, 3, 4, 5, 0, 1, 2})
        sprites.Add(sheet[place]);
    return sprites;
}

} // namespace monster_sheets
