/*
 * Ties each master file to the function that builds its table and the one that empties it, and
 * cuts the sprite sheets into the arrays that the game draws from. The loading screen walks the
 * list from MasterTables in order and calls build with the parsed rows; on a restart it calls
 * forget on every entry. Most builders make one record per row and add it to a static table, so a
 * build must start from an empty table to avoid double records.
 */
#include "core/startup/master_tables.h"

#include "actions/card_data.h"
#include "actions/item_data.h"
#include "actions/skill_data.h"
#include "core/create_drug_data.h"
#include "core/create_food_data.h"
#include "core/dungeon_data.h"
#include "core/equipe_type_data.h"
#include "core/game_main.h"
#include "core/job.h"
#include "core/legend_data.h"
#include "core/skill_tag_data.h"
#include "core/startup/loding_disp.h"
#include "floor/dungeon_object.h"
#include "floor/trap_data.h"
#include "units/enemy_data.h"
#include "units/unit_data.h"

namespace {

// Turns a function for one row into one for a whole file. Add is a template argument, not a
// captured value, so that each use is a plain function pointer, as MasterTable::build requires.
template <void (*Add)(const MasterRow&)> void Rows(const List<MasterRow>& rows)
{
    ForEachRow(rows, Add);
}

// Takes several tables, since one file may fill more than one: the equipment traits and their
// running totals have to be emptied together.
template <auto&... Tables> void Forget()
{
    (Tables.Clear(), ...);
}

// A plain list with one record for each row.
template <class Record, List<Ref<Record>>& Table> MasterTable ListOf(std::string_view file, std::string_view label)
{
    // Captures nothing, as Table is a template argument; a capture would stop the lambda from
    // converting to a function pointer.
    const auto build = [](const List<MasterRow>& rows) {
        ForEachRow(rows, [](const MasterRow& row) { Table.Add(MakeRef<Record>(row)); });
    };
    return {file, label, build, Forget<Table>};
}

void BuildButtons(const List<MasterRow>& rows)
{
    // Resized before the check, so that after a failure each menu still has a list, if an empty
    // one. GameMain::Start takes an array without entries as a sign that nothing was loaded and
    // would go back to the loading screen.
    GameMain::m_MenuButtonDataArray.Resize(GameMain::C_MENU_NUM);
    if (rows.Count() < GameMain::C_MENU_NUM)
        throw std::runtime_error("there is not a line for each menu");
    // The line gives the menu and the column the button: the third text of the second line becomes
    // button 2 of menu 1.
    for (int menu = 0; menu < GameMain::C_MENU_NUM; ++menu)
        for (int id = 0; id < rows[menu].Count(); ++id)
            GameMain::m_MenuButtonDataArray[menu].Add({id, rows[menu].Text(id)});
}

void AddSkill(const MasterRow& row)
{
    const auto skill = MakeRef<SkillData>(row);
    GameMain::m_SkillMaster_dic.Add(skill->m_nSkillIdSkill, skill);
}

void AddJob(const MasterRow& row)
{
    const auto job = MakeRef<Job>(row);
    GameMain::m_JobMaster_dic.Add(job->m_nJobId, job);
}

void AddItem(const MasterRow& row)
{
    // The count before the addition is the new record's own index, so the first item gets 0.
    GameMain::m_ItemMaster.Add(MakeRef<ItemData>(row, GameMain::m_ItemMaster.Count()));
}

void AddMessage(const MasterRow& row)
{
    GameMain::m_MessageMaster.Add(MessageData(row));
}

void AddEnemy(const MasterRow& row)
{
    const auto enemy = MakeRef<EnemyData>(row);
    GameMain::m_EnemyMaster_dic.Add(enemy->m_EnemeyUnit->m_nUnitId, enemy);
}

void AddTrait(const MasterRow& row)
{
    const auto trait = MakeRef<EquipeTypeData>(row);
    List<int>& totals = EquipeTypeData::m_arrPopTable;
    // Keeps running totals in step with the traits: rates of 5, 3 and 2 give 5, 8 and 10, and the
    // last entry is the sum of all rates.
    totals.Add(trait->m_nPopRate + (totals.Empty() ? 0 : totals.Last()));
    GameMain::m_EquipeTypeMaster.Add(trait);
}

void AddShopItem(const MasterRow& row)
{
    // Looks the item up by its id, so Item.txt has to be built before. An unknown id ends the
    // table at this row.
    const Ref<ItemData> item = ItemData::Create(row.Int(0), false);
    if (!item)
        throw std::runtime_error("there is no item " + row.Text(0));
    GameMain::m_ShopMaster.Add(item->Create(false));
}

void BuildDungeons(const List<MasterRow>& rows)
{
    // A file that starts with an empty line also gives no rows. An empty table must not pass,
    // because LoadRecords drops the clear record of any dungeon it cannot find.
    if (rows.Empty())
        throw std::runtime_error("there is no dungeon");
    GameMain::m_DungeonMaster = LodingDisp::ReadDungeonMasterFile(rows);
}

constexpr int kNone = -1;

// An entry of kNone becomes an empty sprite instead of being left out, so later entries keep their
// index: 1, kNone, 3 gives three sprites with a gap in the middle. Other entries must lie within
// the sheet.
Array<Sprite> Pick(const List<Sprite>& sheet, std::initializer_list<int> places)
{
    Array<Sprite> picked;
    for (const int place : places)
        picked.Add(place == kNone ? Sprite() : sheet[place]);
    return picked;
}

} // namespace

const List<MasterTable>& MasterTables()
{
    using G = GameMain;
    // Made at the first call and kept, so references to its entries stay valid.
    static const List<MasterTable> tables{
        {"Button.txt", "ﾒﾆｭｰﾎﾞﾀﾝﾃﾞｰﾀ読込中", BuildButtons, Forget<G::m_MenuButtonDataArray>},
        {"Skill.txt", "ｽｷﾙﾃﾞｰﾀ読込中", Rows<AddSkill>, Forget<G::m_SkillMaster_dic>},
        {"Job.txt", "職業ﾃﾞｰﾀ読込中", Rows<AddJob>, Forget<G::m_JobMaster_dic>},
        {"Item.txt", "ｱｲﾃﾑﾃﾞｰﾀ読込中", Rows<AddItem>, Forget<G::m_ItemMaster>},
        {"Message.txt", "ﾒｯｾｰｼﾞﾃﾞｰﾀ読込中", Rows<AddMessage>, Forget<G::m_MessageMaster>},
        {"Enemy.txt", "敵ﾃﾞｰﾀ読込中", Rows<AddEnemy>, Forget<G::m_EnemyMaster_dic>},
        ListOf<TrapData, G::m_TrapMaster>("Trap.txt", "罠ﾃﾞｰﾀ読込中"),
        ListOf<LegendData, G::m_LegendMaster>("Legend.txt", "成就ﾃﾞｰﾀ読込中"),
        ListOf<CreateDrugData, G::m_DrugMaster>("CreateDrug.txt", "調薬ﾃﾞｰﾀ読込中"),
        ListOf<CreateFoodData, G::m_FoodMaster>("CreateFood.txt", "料理ﾃﾞｰﾀ読込中"),
        {"EquipeType.txt", "装備特性ﾃﾞｰﾀ読込中", Rows<AddTrait>,
         Forget<G::m_EquipeTypeMaster, EquipeTypeData::m_arrPopTable>},
        {"Shop.txt", "店舗ﾃﾞｰﾀ読込中", Rows<AddShopItem>, Forget<G::m_ShopMaster>},
        ListOf<CardData, G::m_CardMaster>("Card.txt", "ｶｰﾄﾞﾃﾞｰﾀ読込中"),
        ListOf<SkillTagData, G::m_SkillTagMaster>("SkillTag.txt", "ｽｷﾙﾀｸﾞ読込中"),
        {"Dungeon.txt", "ﾀﾞﾝｼﾞｮﾝﾃﾞｰﾀ読込中", BuildDungeons, Forget<G::m_DungeonMaster>, true},
    };
    return tables;
}

void LoadSpriteTables()
{
    // Loaded first, because the card images at the end are picked from this sheet.
    ItemData::m_arrIcon = Sprite::LoadSheet("image/System/itemicon");
    SkillData::m_arrIcon = Sprite::LoadSheet("image/System/EffectIcon");

    const List<Sprite>& tiles = Sprite::LoadSheet("image/MapChip/dangeon");
    // One set of 19 tiles. The position in the list is the index, so an entry must not be removed
    // to close a gap: sheet tile 103 has to stay at 13.
    GameMain::m_MapChipArray = {
        Pick(tiles, {1, 54, 37, 18, 35, 20, kNone, kNone, 19, kNone, 53, kNone, 55, 103, 104, 105, 106, 274, kNone})};
    TrapData::m_TrapImage =
        Pick(tiles, {258, kNone, 259, 260, 260, 260, 0, 260, 260, 261, 260, 260, 260, 260, 258, 260, 259, 108});
    // Fills the gap left at index 1 above, and so must follow that assignment.
    TrapData::m_TrapImage[1] = Sprite::Load("image/System/tora");

    DungeonObject::m_FlyingImage = Pick(Sprite::LoadSheet("image/Effect/FlyingEffect"), {0, 1, 2, 3, 4, kNone, 5, 6});
    CardData::m_CardImage = Pick(ItemData::m_arrIcon, {262, 264, 263, 265, 266});
}
