#include "playtest/prepared.h"

#include "actions/card_data.h"
#include "actions/item_data.h"
#include "core/dungeon_data.h"
#include "core/game_main.h"
#include "core/job.h"
#include "core/player_data.h"
#include "core/save_class.h"
#include "core/status.h"
#include "engine/scene/scene.h"
#include "playtest/driver.h"
#include "units/unit_data.h"

#include <stdexcept>

namespace prepared {
namespace {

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
    SaveAndReopen(driver);
}

void Character(Driver& driver, int level)
{
    PlayerData& player = NewGame(driver);
    OpenEveryDungeon(player);
    const Ref<UnitData>& unit = player.m_PlayerUnit;
    if (level > unit->m_clsBaseStatus->m_nLevel)
        UnitData::LevelUpProc(unit, {}, level - unit->m_clsBaseStatus->m_nLevel, false);
    player.m_PlayerUnit->m_clsBaseStatus->m_lGold = 200L * level;
    SaveAndReopen(driver);
}

} // namespace prepared
