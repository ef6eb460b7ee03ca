/*
 * Builds floor records from master rows or from live values, copies them, and lays items on the
 * current map. The kind number is derived from the value a record holds, and copying chooses by
 * that number how to make a new value. Dropped items first look for a free cell, then enter both
 * the cell and the map's item list.
 */
#include "floor/dungeon_object.h"

#include "actions/item_data.h"
#include "core/game_main.h"
#include "core/master_row.h"
#include "engine/scene/object.h"
#include "floor/map_data.h"
#include "floor/trap_data.h"
#include "play/game_disp.h"
#include "units/enemy_data.h"

#include <fmt/format.h>
#include <stdexcept>

namespace {

// Whatever holds no trap, item or skill counts as an enemy, an empty value included.
int KindOf(const DungeonObject& object)
{
    if (object.Trap())
        return DungeonObject::C_OBJ_DIV_TRAP;
    if (object.Item())
        return DungeonObject::C_OBJ_DIV_ITEM;
    return object.Skill() ? DungeonObject::C_OBJ_DIV_SKILL : DungeonObject::C_OBJ_DIV_ENEMY;
}

DungeonObject::Value FreshValue(const DungeonObject& source)
{
    switch (source.m_ObjectDiv) {
    case DungeonObject::C_OBJ_DIV_ENEMY: return source.Enemy()->Create(source.Enemy()->m_AINo);
    case DungeonObject::C_OBJ_DIV_TRAP: return source.Trap()->Create();
    case DungeonObject::C_OBJ_DIV_ITEM: return source.Item()->Create(true);
    // A skill is not made anew; its copy holds an empty value.
    default: return {};
    }
}

} // namespace

DungeonObject::DungeonObject(const MasterRow& strData)
    : m_ObjectId(strData.IntOr(C_DATA_COL_DTL_OBJ_ID, 0)), m_TargetId(strData.IntOr(C_DATA_COL_DTL_TGT_ID, 0)),
      m_StartFloor(strData.IntOr(C_DATA_COL_DTL_START, 0)), m_EndFloor(strData.IntOr(C_DATA_COL_DTL_END, 0)),
      m_PopRate(strData.IntOr(C_DATA_COL_DTL_POP_RATE, 0)), m_Level(strData.IntOr(C_DATA_COL_DTL_LAVEL, 0))
{
    // The remaining cells must be numbers too, whether or not they are kept.
    for (int column = C_DATA_COL_DTL_AI; column < strData.Count(); ++column)
        strData.IntOr(column, 0);

    const std::string& tag = strData.Text(C_DATA_COL_DTL_DIV);
    if (tag == C_DIV_STR_ENEMY) {
        m_Value = GameMain::m_EnemyMaster_dic[m_TargetId]->Create(strData.Int(C_DATA_COL_DTL_AI));
    } else if (tag == C_DIV_STR_TRAP) {
        m_Value = GameMain::m_TrapMaster[m_TargetId]->Create();
    } else if (tag == C_DIV_STR_ITEM) {
        m_Value = ItemData::Create(m_TargetId, false);
        // Stops here rather than keep an empty value, which KindOf would take for an enemy.
        if (!Item())
            throw std::runtime_error(fmt::format("there is no item {}", m_TargetId));
    }
    m_ObjectDiv = KindOf(*this);
}

DungeonObject::DungeonObject(Value value, Pos pos) : m_Pos(pos), m_Value(std::move(value))
{
    m_ObjectDiv = KindOf(*this);
}

Ref<DungeonObject> DungeonObject::Clone() const
{
    return Create(m_Pos);
}

Ref<DungeonObject> DungeonObject::Create(Pos pos) const
{
    const auto copy = MakeRef<DungeonObject>(FreshValue(*this), pos);
    // The motion fields and the thrower are not copied, so the copy starts at rest.
    copy->m_ObjectId = m_ObjectId;
    // Set again because the constructor derived it from the new value, and a skill's copy has
    // none.
    copy->m_ObjectDiv = m_ObjectDiv;
    copy->m_TargetId = m_TargetId;
    copy->m_StartFloor = m_StartFloor;
    copy->m_EndFloor = m_EndFloor;
    copy->m_PopRate = m_PopRate;
    copy->m_Level = m_Level;
    return copy;
}

std::optional<Pos> DungeonObject::CheckItemSet(Pos pDst)
{
    const Ref<MapData> map = GameMain::Map();
    // Units are not looked at, so an item may come to lie under one.
    for (Pos pos : pDst.GetAroundPos_Center())
        if (map->IsFloor(pos) && !map->Cell(pos).m_Item && !map->Cell(pos).m_Trap)
            return pos;
    return std::nullopt;
}

std::optional<Pos> DungeonObject::CheckUnitSet(Pos pDst)
{
    constexpr int kCellAndNeighbours = 9;
    const Ref<MapData> map = GameMain::Map();
    if (!map->Contains(pDst))
        return std::nullopt;
    const Array<Pos> nearestFirst = pDst.GetAroundPos_Center();
    // Stops after the cell itself and its eight neighbours, while CheckItemSet goes through the
    // whole list.
    for (int i = 0; i < kCellAndNeighbours; ++i)
        if (map->IsVacant(nearestFirst[i]))
            return nearestFirst[i];
    return std::nullopt;
}

bool DungeonObject::CreateItemObject(Pos clsPos, Ref<ItemData> clsItem)
{
    const std::optional<Pos> landing = CheckItemSet(clsPos);
    if (!landing)
        return false;
    const Handle<Object> chip = LayItem(*landing, clsItem);
    // LayItem put the chip behind all others; this moves it up from there.
    chip->SetSiblingIndex(GameMain::View()->GetItemMaxNum());
    return true;
}

Handle<Object> DungeonObject::LayItem(Pos pos, Ref<ItemData> item)
{
    const Ref<MapData> map = GameMain::Map();
    // The cell must hold no item yet, since its record and chip are overwritten. Callers here get
    // the position from CheckItemSet.
    MapData::CellData& cell = map->Cell(pos);
    cell.m_Item = MakeRef<DungeonObject>(item, pos);
    cell.m_ItemObject = GameDisp::CreateObjectChip(pos, item->Icon());
    cell.m_ItemObject->SetSiblingIndex(0);
    // Cell and list share one record, so whoever takes the item away has to clear both.
    map->m_ItemArray.Add(cell.m_Item);
    return cell.m_ItemObject;
}

void DungeonObject::BoxItemDrop(Ref<ItemData> box, Pos pos)
{
    // The box is emptied before the first item is laid. Each item laid occupies its cell, so the
    // next search finds another one; when none is left, the item is lost.
    for (const Ref<ItemData>& item : std::exchange(box->m_arrBox, {})) {
        if (const std::optional<Pos> landing = CheckItemSet(pos)) {
            GameMain::SetMessageLog(item->GetName_Color() + "は床に落ちた");
            LayItem(*landing, item);
        } else {
            GameMain::SetMessageLog(item->GetName_Color() + "は床に落ちて消滅した", GameMain::DANGER);
        }
    }
}
