#include "playtest/prepared.h"

#include "actions/card_data.h"
#include "actions/item_data.h"
#include "actions/skill_data.h"
#include "actions/skills/effects.h"
#include "core/dungeon_data.h"
#include "core/game_main.h"
#include "core/job.h"
#include "core/player_data.h"
#include "core/save_class.h"
#include "core/status.h"
#include "engine/scene/scene.h"
#include "playtest/driver.h"
#include "units/enemy_data.h"
#include "units/friend_data.h"
#include "units/unit_data.h"

#include <algorithm>
#include <stdexcept>

namespace prepared {
namespace {

constexpr int kHerb = 0;          // heals 30
constexpr int kPotion = 101;      // heals 60
constexpr int kGreatPotion = 102; // heals 180
constexpr int kLunch = 200;       // a lunch box
constexpr int kSkillSlots = 8;
constexpr int kShopLevels = 36; // beyond them, what runs find serves too
const List<int> kPets{1, 2};    // a slime and a horned rabbit

PlayerData& NewGame(Driver& driver)
{
    driver.Launch();
    driver.Tap("TitleArea");
    driver.Until("NCMInput");
    driver.Tap("NCMInput");
    driver.Type("テスト");
    driver.Tap("NameChangeMessage/Yes");
    driver.Until("UnderDungeon");
    driver.Wait(2);
    return *GameMain::m_PlayerData;
}

void SaveAndReopen(Driver& driver)
{
    GameMain::m_PlayerData->m_PlayerUnit->PlayerStatusInit();
    SaveClass::DataSave();
    driver.Launch();
    driver.Tap("TitleArea");
    if (!driver.WaitFor([] { return scene::Name() == "gamemain" && scene::Find("UnderDungeon"); }))
        throw std::runtime_error("the prepared game does not reach the town");
    driver.Wait(2);
}

void OpenEveryDungeon(PlayerData& player)
{
    for (const Ref<DungeonData>& dungeon : GameMain::m_DungeonMaster)
        player.m_Progress = std::max(player.m_Progress, dungeon->m_Progress);
    player.m_OldDungeon = 1;
}

// The items of the master table, from `first` on, that can be carried: no pet's ball, no trash.
List<Ref<ItemData>> Goods(int count, int first = 0)
{
    List<Ref<ItemData>> goods;
    for (int row = first; row < GameMain::m_ItemMaster.Count() && goods.Count() < count; ++row) {
        const Ref<ItemData> item = GameMain::m_ItemMaster[row]->Create(true);
        if (item->m_nItemId != ItemData::kPetCallId)
            goods.Add(item);
    }
    return goods;
}

// What a piece of equipment adds to a fighter: its Str and Vit count twice.
int Worth(const ItemData& item)
{
    const Status& s = *item.m_clsBaseStatus;
    return 2 * (s.m_nStr + s.m_nVit) + s.m_nDex + s.m_nAgi + s.m_nMaxHp / 5;
}

// What a passive adds to the three stats that decide a fight, in amounts or percentages alike.
int Strength(const SkillData& skill)
{
    const Status& s = *skill.m_clsStatus;
    return s.m_nStr + s.m_nVit + s.m_nMaxHp / 3;
}

// The eight skills that a player would wear: the passives of the mastered jobs and the current one that
// add the most, and the current job's own actives after them.
void EquipSkills(PlayerData& player)
{
    const Ref<UnitData>& unit = player.m_PlayerUnit;
    List<Ref<SkillData>> passives, actives;
    for (const auto& [id, job] : *player.m_JobInfo) {
        const bool current = job->m_nJobId == unit->m_clsJob->m_nJobId;
        if (!current && job->m_nJobLevel <= job->m_nMaxLevel)
            continue;
        for (int place = 0; place < job->m_clsSkill.Count() && (!current || place < job->m_nJobLevel); ++place)
            if (const Ref<SkillData>& skill = job->m_clsSkill[place]; skill) {
                if (skill->m_nSkillDiv == SkillData::C_SKILL_KIND_PSV && Strength(*skill) > 0)
                    passives.Add(skill);
                else if (current && skill->m_nSkillDiv == SkillData::C_SKILL_KIND_ACV)
                    actives.Add(skill);
            }
    }
    passives.Sort([](const Ref<SkillData>& a, const Ref<SkillData>& b) { return Strength(*a) > Strength(*b); });
    unit->m_arrSkillNo.Clear();
    for (const List<Ref<SkillData>>* kind : {&actives, &passives})
        for (const Ref<SkillData>& skill : *kind)
            if (unit->m_arrSkillNo.Count() < kSkillSlots && !unit->m_arrSkillNo.Contains(skill->m_nSkillIdSkill))
                unit->m_arrSkillNo.Add(skill->m_nSkillIdSkill);
    unit->m_arrSkillNo.Sort();
}

} // namespace

void RichSave(Driver& driver)
{
    PlayerData& player = NewGame(driver);
    for (const auto& [id, job] : *player.m_JobInfo) {
        job->m_nSelectFlg = Job::C_JOB_STATUS_OKSELECT;
        job->m_nJobLevel = job->m_nMaxLevel + 1;
    }
    OpenEveryDungeon(player);
    player.m_PlayerUnit->m_clsBaseStatus->m_lGold = 500000;
    player.m_GoldBank = 1000000;
    player.m_BaseDeckArray.Clear();
    for (int i = 0; i < GameMain::m_CardMaster.Count() && player.m_BaseDeckArray.Count() < player.m_DeckMax; ++i)
        player.m_BaseDeckArray.Add(GameMain::m_CardMaster[i]->m_nCardIdCard);
    player.m_BagItemArray = Goods(player.m_BagItemMax - 2);
    player.m_BankItemArray = Goods(GameMain::C_BNK_ITEM_NUM - 5, player.m_BagItemMax);
    // Two tamed monsters, the first of them called by a ball in the bag.
    for (const int monster : kPets)
        player.m_FriendArray.Add(skills::MakePet(*GameMain::m_EnemyMaster_dic[monster]->Create(EnemyData::C_AI_WALK)));
    player.m_BagItemArray.Add(player.m_FriendArray[0]->CreateCallItem());
    SaveAndReopen(driver);
}

int Tier(int level)
{
    return std::clamp((level + 4) / 8, 0, 5);
}

void Character(Driver& driver, int level, int dungeonId)
{
    PlayerData& player = NewGame(driver);
    OpenEveryDungeon(player);

    // The tiers of jobs that a player of this strength has mastered, and the first fighter's job of the next.
    const int tier = Tier(level);
    bool chosen = false;
    for (const auto& [id, job] : *player.m_JobInfo)
        if (job->m_nJobNo <= tier) {
            job->m_nSelectFlg = Job::C_JOB_STATUS_OKSELECT;
            if (job->m_nJobNo < tier)
                job->m_nJobLevel = job->m_nMaxLevel + 1;
            else if (!chosen && (tier == 0 || job->m_nJobDiv == Job::C_JOB_DIV_FIGHTER)) {
                player.m_PlayerUnit->m_clsJob = job;
                chosen = true;
            }
        }
    EquipSkills(player);
    Outfit(driver, level, dungeonId);
}

void Outfit(Driver& driver, int level, int dungeonId)
{
    PlayerData& player = *GameMain::m_PlayerData;
    const Ref<UnitData>& unit = player.m_PlayerUnit;
    const Ref<DungeonData> dungeon = DungeonData::GetFromMaster(dungeonId);
    if (dungeon && (dungeon->m_nLimit & DungeonData::kNothingCarriedIn) != 0) {
        unit->m_clsBaseStatus->m_lGold = 0;
        player.m_BagItemArray.Clear();
        for (Ref<ItemData>& worn : unit->m_arrEquipe)
            worn = nullptr;
        return SaveAndReopen(driver);
    }

    // The best of what this much gold buys for a fighter, for each slot, and a few drugs and lunches.
    const int budget = 5 * level * level;
    const auto best = [&](int slotKind, int hand) -> Ref<ItemData> {
        Ref<ItemData> chosen;
        for (const Ref<ItemData>& row : level > kShopLevels ? GameMain::m_ItemMaster : GameMain::m_ShopMaster) {
            const bool fits = row->m_nItemDivMain == ItemData::C_MAIN_DIV_EQUIPE && row->m_nItemDivEquipe == slotKind &&
                              row->m_nBuyPrice > 0 && row->m_nBuyPrice <= budget &&
                              row->m_nItemDivHand == ItemData::C_HAND_ONE &&
                              (slotKind != ItemData::C_EQP_DIV_HAND ||
                               (hand == UnitData::C_EQP_LEFT) == (row->m_nItemDivWepon == ItemData::C_WEP_DIV_SHIELD));
            if (fits && (!chosen || Worth(*row) > Worth(*chosen) ||
                         (Worth(*row) == Worth(*chosen) && row->m_nBuyPrice > chosen->m_nBuyPrice)))
                chosen = row;
        }
        return chosen ? chosen->Create(false) : nullptr;
    };
    unit->m_arrEquipe[UnitData::C_EQP_RIGHT] = best(ItemData::C_EQP_DIV_HAND, UnitData::C_EQP_RIGHT);
    unit->m_arrEquipe[UnitData::C_EQP_LEFT] = best(ItemData::C_EQP_DIV_HAND, UnitData::C_EQP_LEFT);
    unit->m_arrEquipe[UnitData::C_EQP_HED] = best(ItemData::C_EQP_DIV_HED, 0);
    unit->m_arrEquipe[UnitData::C_EQP_BODY] = best(ItemData::C_EQP_DIV_BODY, 0);
    unit->m_arrEquipe[UnitData::C_EQP_FOOT] = best(ItemData::C_EQP_DIV_FOOT, 0);
    player.m_BagItemArray.Clear();
    for (int i = 0; i < std::min(2 + level / 4, 8); ++i)
        player.m_BagItemArray.Add(ItemData::Create(level >= 20 ? kGreatPotion : level >= 8 ? kPotion : kHerb, false));
    for (int i = 0; i < 2; ++i)
        player.m_BagItemArray.Add(ItemData::Create(kLunch, false));
    unit->m_clsBaseStatus->m_lGold = 20L * level;
    SaveAndReopen(driver);
}

} // namespace prepared
