/*
 * Carries out what follows when a unit dies. UnitData::DeathProc branches on the kind of unit: the
 * player is revived or gets the death dialog, an enemy pays out experience, gold, a record and
 * perhaps a drop, and an ally is taken off the friend list. A unit that is still on the floor then
 * goes through LeaveFloor, which sets off death explosions and empties its cell. The view's
 * m_DethsFlg and the entries in the map's lists mark which deaths are already handled, so they
 * must change along with the work they guard.
 */
#include "actions/item_data.h"
#include "actions/skill_data.h"
#include "core/adventure_data.h"
#include "core/game_main.h"
#include "core/job.h"
#include "core/legend_data.h"
#include "core/player_data.h"
#include "core/popups.h"
#include "core/status.h"
#include "engine/application.h"
#include "engine/base/numbers.h"
#include "engine/scene/object.h"
#include "floor/dungeon_object.h"
#include "floor/map_data.h"
#include "menus/collection/menu_collection.h"
#include "play/game_disp.h"
#include "units/buff_data.h"
#include "units/enemy_data.h"
#include "units/friend_data.h"
#include "units/unit_data.h"

#include <fmt/format.h>

namespace {

constexpr int kRevivalItem = 600;
constexpr int kRevivalSkill = 30007;
constexpr int kChanceOfNoOffer = 70;
constexpr int kDungeonThatAlwaysOffers = 10017;

// The bonus goes on top of the whole amount and fractions round up: 7 with 50 percent is 10.5, so
// 11. Zero percent leaves the amount as it was.
int WithBonus(int amount, int percent)
{
    return CeilToInt((percent / 100.0f + 1) * amount);
}

bool Revive(const Ref<UnitData>& player)
{
    const int place = GameMain::m_PlayerData->CheckBag(kRevivalItem);
    if (place < 0)
        return false;
    List<Ref<ItemData>>& bag = GameMain::m_PlayerData->m_BagItemArray;
    // The message reads the item's name out of the bag, so it must come before RemoveAt.
    GameMain::SetMessageLog(bag[place]->GetName_Color() + "が光り輝き" + player->GetName_Color() + "は立ち上がった");
    bag.RemoveAt(place);
    player->m_clsRealStatus->m_nNowHp = 1;
    Application::SetTargetFrameRate(GameMain::C_FRAME_RATE);
    SkillData::GetSkillFromMaster(kRevivalSkill)->ExecuteSkill(SkillData::C_TMG_SKILL_EXECUTE, player, nullptr);
    return true;
}

// It sometimes offers a video for keeping the belongings.
void OpenDeathDialog()
{
    const Handle<Object> dialog = popups::OpenMessage(GameDisp::kDeathDialog);
    // The offer is hidden when the roll succeeds, except in the one dungeon where it stays on show
    // whatever the roll.
    if (GameMain::Roll(kChanceOfNoOffer) && GameMain::m_AdvInf->m_nDungeonId != kDungeonThatAlwaysOffers)
        for (const char* offer : {"CMMessage", "CMButton"})
            dialog->Find(offer)->SetActive(false);
    // DeathProc tests this flag before it calls Revive, which keeps later calls from using up a
    // revival item or opening a second dialog.
    GameMain::View()->m_DethsFlg = true;
}

void GainExperience(const Ref<UnitData>& unit, int experience)
{
    unit->GetExpProc(experience);
    UnitData::LevelUpProc(unit, unit->Chip(), true);
}

// A pet's job level is the level at which it answers the next call.
void GainJobExperience(const UnitData& pet, int experience)
{
    Job& job = *pet.m_clsJob;
    job.m_lExp += WithBonus(experience, pet.m_clsRealStatus->m_nGetJobExpRate);
    const Array<int>& thresholds = GameMain::m_JobExpTable[job.m_nJobNo];
    const int before = job.m_nJobLevel;
    // The current level is the index of the total needed for the next one, so level 3 is held
    // against thresholds[3]. One big gain can climb several levels. The count is checked first to
    // keep the index inside the table.
    while (job.m_nJobLevel < thresholds.Count() && job.m_lExp >= thresholds[job.m_nJobLevel])
        ++job.m_nJobLevel;
    if (job.m_nJobLevel > before)
        GameMain::SetMessageLog(pet.GetName_Color() + "の召喚時レベルが" + GameMain::SetColor_Up(job.m_nJobLevel) +
                                "になった");
}

void PayRewards(const EnemyData& enemy)
{
    const Ref<UnitData> player = GameMain::PlayerUnit();
    const int gold = WithBonus(enemy.m_DropGold, player->m_clsRealStatus->m_nGetGoldRate);
    player->m_clsBaseStatus->m_lGold += gold;
    GameMain::m_AdvInf->m_GetGold += enemy.m_DropGold;
    GameMain::SetMessageLog(fmt::format("{}を倒した：経験[{}] 金[{}]", enemy.m_EnemeyUnit->GetName_Color(),
                                        GameMain::SetColor_Up(enemy.m_DropExp), GameMain::SetColor_Up(gold)));

    GainExperience(player, enemy.m_DropExp);
    for (Ref<FriendData> ally : GameMain::Map()->m_FriendArray) {
        if (ally->m_ExpAddFlg == 1) {
            // Each ally with the flag set gets the full amount, not a share of it.
            GainExperience(ally->m_FriendUnit, enemy.m_DropExp);
            GainJobExperience(*ally->m_FriendUnit, enemy.m_DropExp);
        }
    }
}

void RecordDefeat(int species)
{
    List<int>& met = *GameMain::m_PlayerData->m_MonsterRecord;
    // A species is listed once, and -1 is kept out. The menu is told to update only when the list
    // has grown.
    if (species != -1 && !met.Contains(species)) {
        met.Add(species);
        met.Sort();
        GameMain::m_MenuArray[GameMain::C_MENU_DISP_CLN]->Get<MenuCollection>()->m_MonsterUpdateFlg = true;
    }
    LegendData::SetCollection(LegendData::C_TYPE_MONSATER, species);
}

Ref<ItemData> RollDrop(const EnemyData& enemy)
{
    if (enemy.m_AbsoluteDropItem)
        return enemy.m_AbsoluteDropItem;
    // One roll serves both items, so m_DropRate2 works as a running total. With rates of 10 and
    // 30, a roll of 5 gives the first item, 20 the second and 30 nothing.
    const int roll = GameMain::rnd.Next(0, 100);
    if (roll < enemy.m_DropRate1)
        return ItemData::Create(enemy.m_DropItem1, true);
    return roll < enemy.m_DropRate2 ? ItemData::Create(enemy.m_DropItem2, true) : nullptr;
}

void Defeat(const Ref<UnitData>& unit)
{
    MapData::Objects& enemies = GameMain::Map()->m_EnemyArray;
    const Ref<DungeonObject> entry =
        enemies.FindIf([&](const Ref<DungeonObject>& object) { return object->Enemy()->m_EnemeyUnit == unit; });
    if (!entry)
        return;
    PayRewards(*entry->Enemy());
    RecordDefeat(unit->m_nUnitId);
    if (const Ref<ItemData> drop = RollDrop(*entry->Enemy()))
        DungeonObject::CreateItemObject(unit->m_clsPos, drop);
    // Once the entry is gone, a second call for the same unit finds nothing above and pays
    // nothing.
    enemies.Remove(entry);
}

void LoseAlly(const Ref<UnitData>& unit)
{
    List<Ref<FriendData>>& allies = GameMain::Map()->m_FriendArray;
    const Ref<FriendData> ally =
        allies.FindIf([&](const Ref<FriendData>& other) { return other->m_FriendUnit == unit; });
    if (!ally)
        return;
    GameMain::SetMessageLog(unit->GetName_Color() + "は倒れた");
    allies.Remove(ally);
    // The test is for a value being present, so an effect numbered 0 is removed as well.
    if (const std::optional<int> gift = ally->LongEffect())
        GameMain::PlayerUnit()->m_clsRealStatus->RemoveLongBuffList(*gift);
}

void LeaveFloor(UnitData& unit)
{
    Status& stats = *unit.m_clsRealStatus;
    // HP still above zero is brought down to zero, while a negative value stays as it is.
    stats.m_nNowHp = std::min(stats.m_nNowHp, 0);
    // The explosions go off before the cell is emptied. A unit with both traits sets off both.
    if (unit.HasTrait(Status::C_TYP_DEATH_BOMB))
        SkillData::ExprodProc(unit.m_clsPos, SkillData::C_EXPLODE_MINE, 1, 0);
    if (unit.HasTrait(Status::C_TYP_DEATH_BOMB_BIG))
        SkillData::ExprodProc(unit.m_clsPos, SkillData::C_EXPLODE_MINE, 2, 0);

    stats.m_arrBuffer.Clear();
    MapData::CellData& cell = GameMain::Map()->Cell(unit.m_clsPos);
    // The object is destroyed through the cell's handle, so the handle can be cleared only
    // afterwards.
    Destroy(cell.m_UnitObject);
    cell.m_UnitData = nullptr;
    cell.m_UnitObject = nullptr;
    unit.ClearAllMotions();
    unit.m_DamageArray.Clear();
}

} // namespace

void UnitData::DeathProc()
{
    const Ref<UnitData> self = Self();
    if (CheckBuff(BuffData::C_DIV_PET_CONNECT))
        ExecuteBuff(BuffData::C_TMG_DEATH);

    // Several callers may each find the same unit dead; all but the first change nothing.
    if (IsPlayer()) {
        // A revived player returns here and so keeps its cell, buffs and motions, because
        // LeaveFloor is skipped.
        if (GameMain::View()->m_DethsFlg || Revive(self))
            return;
        OpenDeathDialog();
    } else if (IsEnemy()) {
        Defeat(self);
    } else {
        LoseAlly(self);
    }
    if (IsOnFloor())
        LeaveFloor(*this);
}
