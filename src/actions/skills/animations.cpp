// One-shot animations over units, cells and buttons.

#include "actions/skills/steps.h"
#include "engine/scene/object.h"
#include "floor/map_data.h"
#include "play/game_disp.h"
#include "play/hud/effect_object.h"

namespace {

// Empty where there is no floor to play on.
Handle<Object> PlayOverCell(Pos cell, int sheet, int frames, int step, int firstSprite)
{
    // The view is tested first, so the map is not asked when there is no view. Cells that are not
    // floor get no animation.
    if (!GameMain::View() || !GameMain::Map()->IsFloor(cell))
        return nullptr;
    // Rows come first in m_MapChip: pY, then pX.
    const Handle<Object> tile = GameMain::View()->m_MapChip[cell.pY][cell.pX];
    const Handle<Object> chip = EffectObject::Create(GameMain::m_GameObjectBase, sheet, frames, step, firstSprite);
    // Moves from the tile's position to its centre, half a width right and half a height down.
    chip->SetLocalPosition(tile->LocalPosition() + tile->Size() * Vec2{0.5f, -0.5f});
    return chip;
}

} // namespace

void SkillData::SetEffect(const Ref<UnitData>& clsTo) const
{
    if (m_nEffectAdd != 0)
        SetEffect(clsTo->Chip(), m_nEffectIndex, m_nEffectFrame, m_nEffectAdd, m_nEffectStart);
}

void SkillData::SetEffect(Pos p, float size) const
{
    if (m_nEffectAdd == 0)
        return;
    // The size is a factor on the chip's own size, so 2 doubles it; there is no chip to scale when
    // the cell is not floor.
    if (const Handle<Object> chip = PlayOverCell(p, m_nEffectIndex, m_nEffectFrame, m_nEffectAdd, m_nEffectStart))
        chip->SetSize(chip->Size() * size);
}

void SkillData::SetEffect(Pos p, int nIndex, int nFrame, int nAdd, int nStart)
{
    // Takes the animation from its arguments, so it needs no skill and makes no test for nAdd
    // being 0.
    PlayOverCell(p, nIndex, nFrame, nAdd, nStart);
}

void SkillData::SetEffect(Handle<Object> go, int nIndex, int nFrame, int nAdd, int nStart)
{
    // The effect is created on the given object, not on the shared base as for cells; an empty
    // handle is ignored.
    if (go)
        EffectObject::Create(go, nIndex, nFrame, nAdd, nStart);
}
