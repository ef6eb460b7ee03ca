// The things that lie on the floor view, and the order in which they are drawn.

#include "core/adventure_data.h"
#include "core/game_main.h"
#include "engine/resources/template.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "floor/map_data.h"
#include "play/game_disp.h"
#include "play/hud/effect_object.h"
#include "units/unit_data.h"

// Rows count downward on the map while y grows upward on the view, so the row is negated: cell (3,
// 2) lies three cell widths right of the origin and two cell heights below it.
Vec2 GameDisp::CellOffset(Pos cell)
{
    return {static_cast<float>(GameMain::C_CELL_WIDTH * cell.pX),
            static_cast<float>(-GameMain::C_CELL_HEIGHT * cell.pY)};
}

Handle<Object> GameDisp::CreateObjectChip(Pos pos, Sprite spr)
{
    const Handle<Object> chip = Instantiate("Prefab/ObjectChip", GameMain::m_GameObjectBase);
    chip->Get<Image>()->SetSprite(spr);
    chip->MoveBy(CellOffset(pos));
    return chip;
}

void GameDisp::SetEffect(Pos p, int index, int frame, int add, int start)
{
    if (!GameMain::m_GameDispObject || add == 0 || !GameMain::Map()->IsFloor(p))
        return;
    const Handle<Object> mapChip = GameMain::View()->m_MapChip[p.pY][p.pX];
    const Handle<Object> effect = EffectObject::Create(GameMain::m_GameObjectBase, index, frame, add, start);
    // Half a chip right and half a chip down from the chip's own position puts the effect in the
    // middle of the cell.
    effect->SetLocalPosition(mapChip->LocalPosition() + mapChip->Size() * Vec2{0.5f, -0.5f});
}

bool GameDisp::UnitYComp::operator()(const Ref<UnitData>& x, const Ref<UnitData>& y) const
{
    return x->m_clsPos.pY < y->m_clsPos.pY;
}

// Units are visited from the top row down and each is sent to the same index, so one lower on the
// screen goes in after those above it and is drawn over them.
void GameDisp::SortUnitDisp()
{
    const MapData& map = *m_AdventureData->m_NowMapData;
    List<Ref<UnitData>> units{GameMain::PlayerUnit()};
    units.AddAll(map.EnemyUnits());
    units.Sort(UnitYComp());
    for (const Ref<UnitData>& unit : units)
        if (const Handle<Object> chip = map.GetCellUnitObject(unit->m_clsPos))
            chip->SetSiblingIndex(GetObjectMaxNum());
}

// These three limits build on each other: 100 map chips and 5 traps give 104, 3 items raise it to
// 107, and 4 enemies to 112.
int GameDisp::GetTrapMaxNum() const
{
    return m_MapChipNum + GameMain::Map()->m_TrapArray.Count() - 1;
}

int GameDisp::GetItemMaxNum() const
{
    return GetTrapMaxNum() + GameMain::Map()->m_ItemArray.Count();
}

int GameDisp::GetObjectMaxNum() const
{
    return GetItemMaxNum() + GameMain::Map()->m_EnemyArray.Count() + 1;
}
