/*
 * Answers questions about a floor's cells and rooms, and keeps cells, lists and chips in step when
 * things come or go. Room questions rest on CheckInRoom, which finds the room with UnitInCheck;
 * CheckWithRoom and RoomCheck build on its answer. A floor without m_arrRect is handled apart in
 * all three. A summoned enemy enters both its cell and m_EnemyArray, and a removed item or trap
 * leaves cell, list and scene together.
 */
#include "floor/map_data.h"

#include "core/adventure_data.h"
#include "core/dungeon_data.h"
#include "core/game_main.h"
#include "engine/scene/object.h"
#include "floor/dungeon_object.h"
#include "units/buff_data.h"
#include "units/enemy_data.h"
#include "units/friend_data.h"
#include "units/unit_data.h"

#include <fmt/format.h>

// The units, the enemy, the object handles and the doorway, corridor and visited flags start
// afresh in the copy. The cloned trap and item are in no floor list yet.
MapData::CellData MapData::CellData::Clone() const
{
    CellData copy(m_Pos, m_CellNo);
    if (m_Trap)
        copy.m_Trap = m_Trap->Clone();
    if (m_Item)
        copy.m_Item = m_Item->Clone();
    copy.m_MapDisp = m_MapDisp;
    return copy;
}

std::string MapData::Border::ToString() const
{
    return fmt::format("({},{})({},{}), {}{}", pFrom.pX, pFrom.pY, pTo.pX, pTo.pY, rect1Id, rect2Id);
}

bool MapData::DungeonRect::UnitInCheck(Pos pos) const
{
    // Only a monster room is floor up to its edge. With pX 4 and width 5 it holds x 4 to 8, and a
    // room of another type 5 to 7.
    const int wall = room_type == C_ROOM_TYPE_MONSTER ? 0 : 1;
    return pos.pX >= pX + wall && pos.pX < pX + width - wall && pos.pY >= pY + wall && pos.pY < pY + height - wall;
}

Ref<MapData::DungeonRect> MapData::DungeonRect::Clone() const
{
    const auto copy = MakeRef<DungeonRect>(pX, pY, width, height, C_ROOM_TYPE_NORMAL);
    if (room)
        copy->room = room->Clone();
    return copy;
}

std::string MapData::DungeonRect::ToString() const
{
    return fmt::format("({:02},{:02},{:02},{:02})", pX, pY, width, height);
}

Ref<MapData::CellData> MapData::GetCellData(Pos pos)
{
    if (!Contains(pos))
        return nullptr;
    // The reference keeps the whole floor alive, so it stays good across a change of floor.
    return Ref<CellData>(std::shared_ptr<CellData>(shared_from_this(), &Cell(pos)));
}

Ref<UnitData> MapData::GetCellUnitData(Pos pos) const
{
    return Contains(pos) ? Cell(pos).m_UnitData : nullptr;
}

Handle<Object> MapData::GetCellUnitObject(Pos pos) const
{
    return Contains(pos) ? Cell(pos).m_UnitObject : nullptr;
}

bool MapData::CheckCellNo(int x, int y, int no) const
{
    // y is tested first, so that m_MapData[y] is read only for a row that exists. In a row of 10
    // cells, x 1 to 8 give their own code.
    const bool inner = y > 0 && y < m_MapData.Count() - 1 && x > 0 && x < m_MapData[y].Count() - 1;
    return (inner ? m_MapData[y][x].m_CellNo : C_CELL_NULL) == no;
}

Ref<MapData::DungeonRect> MapData::CheckInRoom(Pos pos) const
{
    if (!m_arrRect)
        return MakeRef<DungeonRect>();
    for (const Ref<DungeonRect>& rect : *m_arrRect)
        if (rect->room->UnitInCheck(pos))
            return rect->room;
    return nullptr;
}

bool MapData::CheckWithRoom(const Ref<UnitData>& from, const Ref<UnitData>& to) const
{
    // CheckInRoom would answer with its empty room here, and that contains no one.
    if (!m_arrRect)
        return true;
    const Ref<DungeonRect> room = CheckInRoom(from->m_clsPos);
    return room && room->UnitInCheck(to->m_clsPos);
}

void MapData::RoomCheck(Pos pos)
{
    if (!GameMain::PlayerUnit()->CheckBuff(BuffData::C_DIV_FLY_LONG))
        Cell(pos).m_CheckFlg = true;
    if (!m_arrRect)
        return;

    const auto reveal = [this](Pos cell) {
        if (Contains(cell))
            Cell(cell).m_MapDisp = true;
    };
    if (const Ref<DungeonRect> room = CheckInRoom(pos)) {
        // The reverse of the margin in UnitInCheck: a monster room's wall lies outside its
        // rectangle, so the area grows by a cell each way to show it, and x 4 to 8 becomes 3 to 9.
        const int wall = room->room_type == C_ROOM_TYPE_MONSTER ? 1 : 0;
        for (int y = room->pY - wall; y < room->pY + room->height + wall; ++y)
            for (int x = room->pX - wall; x < room->pX + room->width + wall; ++x)
                reveal({x, y});
    } else {
        for (Pos cell : {pos, pos.Add(0, -1), pos.Add(0, 1), pos.Add(-1, 0), pos.Add(1, 0)})
            reveal(cell);
    }
}

void MapData::RoomAllCheck()
{
    for (List<CellData>& row : m_MapData)
        for (CellData& cell : row)
            cell.m_MapDisp = true;
}

List<Ref<UnitData>> MapData::EnemyUnits() const
{
    List<Ref<UnitData>> units;
    for (const Ref<DungeonObject>& enemy : m_EnemyArray)
        units.Add(enemy->Enemy()->m_EnemeyUnit);
    return units;
}

List<Ref<UnitData>> MapData::FriendUnits() const
{
    List<Ref<UnitData>> units;
    for (const Ref<FriendData>& ally : m_FriendArray)
        units.Add(ally->m_FriendUnit);
    return units;
}

void MapData::SummonEnemies(int nNum, int startX, int startY, int width, int height)
{
    const AdventureData& run = *GameMain::m_AdvInf;
    const int levels = run.m_NowDungeonData->GetFloorInf(run.m_nNowFloor)->m_LevelUp;
    const Objects summoned =
        CreateDungeonObject(CreatePopRate(run.m_NowDungeonData->m_DungeonObject, DungeonObject::C_OBJ_DIV_ENEMY), nNum,
                            startX, startY, width, height);
    for (int i = 0; i < summoned.Count(); ++i) {
        CellData& cell = Cell(summoned[i]->m_Pos);
        // The drawn copy is dropped and no other place is tried, so fewer than nNum may appear.
        if (cell.m_UnitData)
            continue;
        const Ref<EnemyData> enemy = summoned[i]->Enemy();
        enemy->m_EnemeyUnit->m_clsPos = cell.m_Pos;
        // Numbers within a batch never repeat but leave gaps, as the list grows along with i: with
        // 3 enemies listed, copies 0 and 1 get 03 and 05.
        enemy->CreateObject(fmt::format("ObjectEnemy_Add{:02}", m_EnemyArray.Count() + i), enemy->m_Color,
                            {GameMain::C_CELL_WIDTH, GameMain::C_CELL_HEIGHT});
        cell.m_Enemy = summoned[i];
        UnitData::EnemyLevelUpProc(enemy->m_EnemeyUnit, nullptr, levels, false);
        m_EnemyArray.Add(summoned[i]);
    }
}

void MapData::RemoveItem(Pos pos)
{
    CellData& cell = Cell(pos);
    // The cell lets go of the item first, and the exchanged reference keeps the record alive
    // during the call.
    m_ItemArray.Remove(std::exchange(cell.m_Item, nullptr));
    Destroy(std::exchange(cell.m_ItemObject, nullptr));
}

void MapData::RemoveTrap(Pos pos)
{
    CellData& cell = Cell(pos);
    // A trap can be removed while it is firing; TrapEffect holds its own reference for that.
    m_TrapArray.Remove(std::exchange(cell.m_Trap, nullptr));
    Destroy(std::exchange(cell.m_TrapObject, nullptr));
}
