/*
 * Builds a dungeon from its block of tagged master rows and makes changeable copies of it. The
 * constructor sends each row by its tag to the header, the floor bands, the sounds, the fixed
 * floors or, for any other tag, the objects. GetFromMaster hands out the shared record itself,
 * while Create clones the objects and disguises the items they hold, so a dungeon that is to
 * change comes from Create.
 */
#include "core/dungeon_data.h"

#include "actions/item_data.h"
#include "core/equipe_type_data.h"
#include "core/game_main.h"
#include "core/master_row.h"
#include "engine/base/debug.h"
#include "engine/base/numbers.h"
#include "floor/dungeon_object.h"
#include "floor/map_data.h"

namespace {

constexpr int kUnidentifiedEquipmentChance = 50;

// Gathers adjacent map rows of one floor into a fixed floor.
class FixedFloorBuilder {
public:
    explicit FixedFloorBuilder(DungeonData& dungeon) : m_dungeon(dungeon) {}

    void AddRow(const MasterRow& row)
    {
        const int floor = row.Int(DungeonData::C_DATA_COL_MAP_FLOOR);
        // Finish has to run before m_floor changes, because it stores the gathered lines under the
        // old number. Rows for floors 5, 5, 8 give a map of two lines, then one of a single line.
        if (floor != m_floor)
            Finish();
        m_floor = floor;
        m_lines.Add(row.Text(DungeonData::C_DATA_COL_MAP_DATA));
    }

    void Finish()
    {
        if (!m_lines.Empty())
            m_dungeon.m_ExtraMapArray.Add(MakeRef<MapData>(m_floor, m_lines, m_dungeon.m_DungeonObject));
        m_lines.Clear();
    }

private:
    DungeonData& m_dungeon;
    int m_floor = 0;
    List<std::string> m_lines;
};

// A cursed piece is never recognised at sight.
void DisguiseEquipment(ItemData& item)
{
    // No wearer is needed for this question: the C_TYPE_NOROI case of ExecuteEquipeType returns 1
    // without touching the unit.
    if (GameMain::Roll(kUnidentifiedEquipmentChance) ||
        item.ExecuteEquipeTypeArray(nullptr, EquipeTypeData::C_TYPE_NOROI) != 0)
        item.SetDispDataEquipe();
}

void Disguise(ItemData& item, List<std::string>& words)
{
    if (item.IsConsumable())
        item.SetDispDataItem(words);
    else if (item.IsEquipment())
        debug::Guarded("disguising equipment", [&] { DisguiseEquipment(item); });
}

} // namespace

// An empty or missing cell counts as 0, but one with text that is no number still throws.
DungeonData::FloorInf::FloorInf(const MasterRow& row)
    : m_Floor(row.IntOr(C_DATA_COL_FLR_START, 0)), m_ChipId(row.IntOr(C_DATA_COL_FLR_MAPCHIP, 0)),
      m_RoomNum(row.IntOr(C_DATA_COL_FLR_ROOM, 0)), m_EnemeyNum(row.IntOr(C_DATA_COL_FLR_ENEMY, 0)),
      m_TrapNum(row.IntOr(C_DATA_COL_FLR_TRAP, 0)), m_ItemNum(row.IntOr(C_DATA_COL_FLR_ITEM, 0)),
      m_LevelUp(row.IntOr(C_DATA_COL_FLR_LEVEL, 0)), m_MapWidth(row.IntOr(C_DATA_COL_FLR_WIDTH, 0)),
      m_MapHeight(row.IntOr(C_DATA_COL_FLR_HEIGHT, 0)), m_MapPattern(row.IntOr(C_DATA_COL_FLR_PATTERN, 0)),
      m_MapOption(row.IntOr(C_DATA_COL_FLR_OPTION, 0))
{
}

DungeonData::SoundInf::SoundInf(const MasterRow& row) : m_nFloorNo(row.Int(1)), m_strSoundName(row.Text(2)) {}

DungeonData::DungeonData(const List<MasterRow>& block)
{
    FixedFloorBuilder fixedFloors(*this);
    ForEachRow(block, [&](const MasterRow& row) {
        const std::string& tag = row.Text(C_DATA_COL_HED_DIV);
        if (tag == C_DIV_STR_HED)
            SetHedData(row);
        else if (tag == C_DIV_STR_FLOOR)
            m_FloorInf.Add(MakeRef<FloorInf>(row));
        else if (tag == C_DIV_STR_SOUND)
            m_SoundList.Add(SoundInf(row));
        else if (tag == C_DIV_STR_MAP)
            fixedFloors.AddRow(row);
        else
            m_DungeonObject.Add(MakeRef<DungeonObject>(row));

        // No further row closes the last map. Doing it inside the callback lets ForEachRow add the
        // line number to an error, and Last() is not reached for an empty block. Comparing
        // addresses works because ForEachRow passes the list's own rows.
        if (&row == &block.Last())
            fixedFloors.Finish();
    });
}

void DungeonData::SetHedData(const MasterRow& row)
{
    m_nDungeonId = row.Int(C_DATA_COL_HED_ID);
    m_strDungeonName = row.Text(C_DATA_COL_HED_NAME);
    m_strComment = row.Lines(C_DATA_COL_HED_COMMENT);
    m_strFloor = row.Text(C_DATA_COL_HED_FLOOR);
    m_strDifficult = row.Text(C_DATA_COL_HED_DIFFICULT);
    m_Progress = row.Int(C_DATA_COL_HED_PROGRESS);
    m_nOldDungeonFlg = row.Int(C_DATA_COL_HED_OLD_FLG);
    m_nSLankScore = row.Int(C_DATA_COL_HED_SSCORE);
    m_nLimit = row.Int(C_DATA_COL_HED_LIMIT);
    m_nMapImage = row.Int(C_DATA_COL_HED_MAP_IMAGE);
    // Objects read before the header row are dropped here, so the header has to come ahead of them
    // in its block.
    m_DungeonObject.Clear();
}

Ref<DungeonData> DungeonData::GetFromMaster(int getId)
{
    return GameMain::m_DungeonMaster.FindIf([getId](const auto& dungeon) { return dungeon->m_nDungeonId == getId; });
}

Ref<DungeonData> DungeonData::Create() const
{
    const auto copy = MakeRef<DungeonData>(*this);
    copy->m_UnreadyString = GameMain::m_UnreadyString;
    for (Ref<DungeonObject>& object : copy->m_DungeonObject) {
        object = object->Clone();
        if (const Ref<ItemData> item = object->Item())
            Disguise(*item, copy->m_UnreadyString);
    }
    return copy;
}

// Keeps the last band that starts at or below nFloor, so the rows must stand in rising order: with
// starts 1, 5 and 10, floor 7 gets the band of 5. The result is null when no band starts that low.
Ref<DungeonData::FloorInf> DungeonData::GetFloorInf(int nFloor) const
{
    Ref<FloorInf> found;
    for (const Ref<FloorInf>& band : m_FloorInf)
        if (band->m_Floor <= nFloor)
            found = band;
    return found;
}

List<Ref<DungeonObject>> DungeonData::GetDungeonObjectList(int nDiv) const
{
    return m_DungeonObject.Where([nDiv](const Ref<DungeonObject>& object) { return object->m_ObjectDiv == nDiv; });
}

int DungeonData::LastFloor() const
{
    return ParseInt(m_strFloor);
}
