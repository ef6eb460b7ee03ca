#pragma once

#include "core/pos.h"
#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

#include <string_view>

class Image;
class UnitData;

// Animates the picture of a unit: its walk on the spot, its facing and its flight.
class UnitChip : public Component {
public:
    static constexpr int C_ANIM_CHANGE_FRAME = 10;

    void Start() override;
    void Update() override;

    Ref<UnitData> m_UnitData;
    int m_AnimeCnt = 0; // frames since the sprite changed
    int m_AddNum = 1;   // the way the walk is running through its frames
    int m_BefDirection = -1;
    Handle<Image> m_image;
    Handle<Object> m_transform;
    Vec2 m_dispPos;

private:
    void Face(int direction);
    void ShowNextFrame();
};

// A unit's chip is a cell-sized holder whose child "UnitImage" shows the unit.
namespace chips {

// Where a chip stands on a cell, or how far it moves for an offset.
Vec2 CellPoint(Pos cell);
// Puts the unit on its cell with a new chip. A still picture is not animated.
Handle<Object> Place(const Ref<UnitData>& unit, std::string_view name, Color tint, Vec2 imageSize,
                     bool animated = true);
void AddHpBar(Handle<Object> chip, const Ref<UnitData>& unit);
Handle<Image> Picture(Handle<Object> chip);

} // namespace chips
