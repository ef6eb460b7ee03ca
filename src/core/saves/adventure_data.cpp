/*
 * Starts a dungeon run, builds its floors and rebuilds a floor from a checkpoint. Starting notes
 * the gold and the value of the belongings brought in, deals the cards, seeds the random generator
 * from m_Ticks and saves before the first floor is made. Reboot seeds from the same m_Ticks and
 * builds again. Both go through CreateFloor, which raises the floor number itself.
 */
#include "core/adventure_data.h"

#include "actions/item_data.h"
#include "actions/skill_data.h"
#include "core/dungeon_data.h"
#include "core/game_main.h"
#include "core/job.h"
#include "core/player_data.h"
#include "core/save_class.h"
#include "core/status.h"
#include "engine/base/clock.h"
#include "engine/resources/audio_source.h"
#include "engine/scene/object.h"
#include "floor/dungeon_object.h"
#include "floor/map_data.h"
#include "menus/character/menu_character.h"
#include "units/unit_data.h"

namespace {

constexpr int kOpeningHand = 5;

// There, the higher the job's tier, the less experience it gains.
constexpr int kHandicapDungeon = 17;

int HandicapOfTier(int tier)
{
    // Tier 0 gets 100 and tier 3 gets -50; a tier outside 0 to 5 gets 0.
    const List<int> bonuses{100, 50, 0, -50, -90, -100};
    return bonuses.HasIndex(tier) ? bonuses[tier] : 0;
}

void DealCards(PlayerData& player)
{
    // The piles are emptied even for a player without the deck skill, so no cards of an earlier
    // run stay behind.
    player.m_HandArray.Clear();
    player.m_GraveyardArray.Clear();
    player.m_NowDeckArray.Clear();
    player.m_CardUseCnt = MakeRef<OrderedMap<int>>();

    const bool playsCards = player.m_PlayerUnit->m_arrSkillNo.Contains(SkillData::C_NO_DECK);
    GameMain::m_CardPanel->SetActive(playsCards);
    if (playsCards) {
        player.m_NowDeckArray = PlayerData::DeckShuffle(player.m_BaseDeckArray);
        player.m_HandArray = player.DrawCard(kOpeningHand);
    }
}

std::int64_t SaleValue(const List<Ref<ItemData>>& items)
{
    std::int64_t sum = 0;
    // Equipment lists hold null for an empty slot, which counts as 0.
    for (const Ref<ItemData>& item : items)
        sum += item ? item->m_nSelPrice : 0;
    return sum;
}

// What started on a floor above and still plays.
std::string MusicFromAbove(const DungeonData& dungeon, int floor)
{
    std::string name;
    for (const DungeonData::SoundInf& music : dungeon.m_SoundList) {
        // Stopping here relies on m_SoundList being in ascending floor order. With music set for
        // floors 1 and 5, floor 7 gets the piece of floor 5, while floor 5 itself gets that of
        // floor 1.
        if (music.m_nFloorNo >= floor)
            break;
        name = music.m_strSoundName;
    }
    return name;
}

} // namespace

AdventureData::AdventureData() : m_NowDungeonData(MakeRef<DungeonData>()), m_NowMapData(MakeRef<MapData>()) {}

AdventureData::AdventureData(int nIndex) : m_nDungeonId(nIndex)
{
    const Ref<UnitData> unit = GameMain::PlayerUnit();
    m_NowDungeonData = DungeonData::GetFromMaster(nIndex)->Create();
    m_lInItemGold = CalcBagGold();
    m_lIniGold = unit->m_clsBaseStatus->m_lGold;
    m_Ticks = Clock::Ticks();
    DealCards(*GameMain::m_PlayerData);
    if (nIndex == kHandicapDungeon)
        unit->m_clsBaseStatus->m_nGetExpRate = HandicapOfTier(unit->m_clsJob->m_nJobNo);

    // The order matters: Reboot raises the floor number itself, so a checkpoint written after
    // CreateFloor would bring the player back one floor too far down.
    Reseed();
    SaveClass::TempSave(*this);
    CreateFloor();
    GameMain::m_MenuArray[GameMain::C_MENU_DISP_CHR]->Get<MenuCharacter>()->SkillDispInit();
}

Ref<AdventureData> AdventureData::Begin(int dungeonId)
{
    Status& base = *GameMain::PlayerUnit()->m_clsBaseStatus;
    // Remembered because the constructor may overwrite the rate before TempSave throws. The throw
    // comes ahead of CreateFloor, so no floor has been made by then.
    const int experienceBonus = base.m_nGetExpRate;
    try {
        return MakeRef<AdventureData>(dungeonId);
    } catch (const SaveClass::WriteError&) {
        base.m_nGetExpRate = experienceBonus;
        SaveClass::QueueSaveFailure();
        return nullptr;
    }
}

void AdventureData::Reseed() const
{
    // The cast may drop high bits of the tick count, but equal m_Ticks still give equal seeds.
    GameMain::rnd = Random(static_cast<int>(m_Ticks));
}

void AdventureData::CreateFloor()
{
    ++m_nNowFloor;
    const DungeonData& dungeon = *m_NowDungeonData;

    const auto startsHere = [this](const DungeonData::SoundInf& music) { return music.m_nFloorNo == m_nNowFloor; };
    if (const int music = dungeon.m_SoundList.IndexIf(startsHere); music >= 0)
        GameMain::ChangeBgm(dungeon.m_SoundList[music].m_strSoundName);

    const auto isThisFloor = [this](const Ref<MapData>& map) { return map->m_nFloorNo == m_nNowFloor; };
    if (const Ref<MapData> fixed = dungeon.m_ExtraMapArray.FindIf(isThisFloor)) {
        // A clone, so that the floor in play is not the same object as the one in the dungeon's
        // list.
        m_NowMapData = fixed->Clone();
        return;
    }
    m_NowMapData = MakeRef<MapData>();
    m_NowMapData->MapCreate(m_nNowFloor, *dungeon.GetFloorInf(m_nNowFloor), dungeon.m_DungeonObject);
}

void AdventureData::Reboot()
{
    // The dungeon data is taken from the master again, so the check marks on consumables have to
    // be put back from m_ItemCheckArray before CreateFloor passes the objects on.
    m_NowDungeonData = DungeonData::GetFromMaster(m_nDungeonId)->Create();
    for (const Ref<DungeonObject>& object : m_NowDungeonData->m_DungeonObject) {
        const Ref<ItemData> item = object->Item();
        if (item && item->IsConsumable() && m_ItemCheckArray.Contains(item->m_nItemId))
            item->m_bCheckFlg = true;
    }

    Reseed();
    CreateFloor();
    // CreateFloor changes the music only if a piece starts on this very floor. An empty clip means
    // that none did, so the piece still playing from above is looked up.
    if (GameMain::m_BgmSource->clip.empty())
        if (const std::string music = MusicFromAbove(*m_NowDungeonData, m_nNowFloor); !music.empty())
            GameMain::ChangeBgm(music);
    m_UIDispSettingFlg = false;
}

std::int64_t AdventureData::CalcBagGold()
{
    const List<Ref<ItemData>>& bag = GameMain::m_PlayerData->m_BagItemArray;
    std::int64_t sum = SaleValue(bag) + SaleValue(GameMain::PlayerUnit()->m_arrEquipe);
    // A box counts with its own price and its contents, one level deep: a box priced 100 that
    // holds items of 30 and 20 adds 150.
    for (const Ref<ItemData>& item : bag)
        if (item && item->IsBox())
            sum += SaleValue(item->m_arrBox);
    return sum;
}
