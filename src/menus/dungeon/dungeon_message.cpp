/*
 * Runs the dialog between choosing a dungeon and entering it. Describe comes first: it stores the
 * dungeon's id, which the buttons later use to look up the master data again. Accepting checks
 * what the player carries, banks gold where the dungeon demands it, begins the run and switches
 * the game mode. The other buttons close the dialog or open the lists and records of the same
 * dungeon.
 */
#include "menus/dungeon/dungeon_message.h"

#include "actions/item_data.h"
#include "core/adventure_data.h"
#include "core/clear_data.h"
#include "core/dungeon_data.h"
#include "core/game_main.h"
#include "core/player_data.h"
#include "core/popups.h"
#include "core/status.h"
#include "core/text_edit.h"
#include "engine/scene/registry.h"
#include "menus/clear_rank_panel.h"
#include "menus/dungeon/dungeon_lists.h"
#include "menus/dungeon/dungeon_record.h"
#include "menus/widgets/info_panel.h"
#include "units/unit_data.h"

#include <fmt/core.h>
#include <utility>

namespace {

const auto registered = Register<DungeonMessage>("DungeonMessage")
                            .Handler("ButtonSelect_Yes", &DungeonMessage::ButtonSelect_Yes)
                            .Handler("ButtonSelect_No", &DungeonMessage::ButtonSelect_No)
                            .Handler("ButtonSelect_monster", &DungeonMessage::ButtonSelect_monster)
                            .Handler("ButtonSelect_item", &DungeonMessage::ButtonSelect_item)
                            .Handler("ButtonSelect_record", &DungeonMessage::ButtonSelect_record);

// The reason is the rest of a sentence that begins with the dungeon's name, so it has to start
// with the particle that follows the name.
MessageData NotAllowedIn(const DungeonData& dungeon, const char* reason)
{
    return {0, "持ち込み不可", dungeon.m_strDungeonName + reason};
}

// One pet may come along; nothing else.
std::optional<MessageData> CarryInRefusal(const DungeonData& dungeon)
{
    const List<Ref<ItemData>>& bag = GameMain::m_PlayerData->m_BagItemArray;
    // An empty bag passes, and so does a single entry whose m_nFriendArrayIndex is not 0. Two
    // entries are refused whatever they are. The count is tested before bag[0] is read.
    if (bag.Count() > 1 || (bag.Count() == 1 && bag[0]->m_nFriendArrayIndex == 0))
        return NotAllowedIn(dungeon, "はアイテム持込不可です持ち物を空にしてください");
    // Equipment slots can hold null, so the slots are searched for an item instead of being
    // counted.
    if (GameMain::PlayerUnit()->m_arrEquipe.Any([](const Ref<ItemData>& item) { return item != nullptr; }))
        return NotAllowedIn(dungeon, "はアイテム持込不可です、装備品を倉庫に保管してください");
    return std::nullopt;
}

void DepositGold(const DungeonData& dungeon)
{
    // The exchange empties the purse and yields the old amount in one step. With 500 carried and
    // 1000 banked, the purse ends at 0 and the bank at 1500. With nothing carried, no message is
    // queued.
    if (const std::int64_t gold = std::exchange(GameMain::PlayerUnit()->m_clsBaseStatus->m_lGold, 0); gold != 0) {
        GameMain::m_PlayerData->m_GoldBank += gold;
        GameMain::m_arrDispMessage.Add(NotAllowedIn(dungeon, "はお金の持込不可です、所持金を銀行に預けます"));
    }
}

} // namespace

void DungeonMessage::Describe(int dungeonId)
{
    m_DungeonId = dungeonId;
    const DungeonData& dungeon = *DungeonData::GetFromMaster(dungeonId);
    const ClearData& records = *ClearData::GetFromMaster(dungeonId);
    const Handle<Object> dialog = Owner();

    ShowDungeonBanner(dialog, dungeon);
    TextEdit::SetGuiText(dialog, "DMDifValue", dungeon.m_strDifficult);
    TextEdit::SetGuiText(dialog, "DMFloorValue", dungeon.m_strFloor);
    TextEdit::SetGuiText(dialog, "DMComment", dungeon.m_strComment);
    // The star wants a score above the mark, so the promise names the least score that earns it.
    const std::int64_t leastForStar = std::int64_t{dungeon.m_nSLankScore} + 1;
    // A mark of 5000 is shown as 5001. The mark is widened to 64 bits before 1 is added, so even
    // the largest int cannot overflow.
    TextEdit::SetGuiText(dialog, "DMTarget_3", fmt::format("Rank3：スコアが {} 以上でクリア", leastForStar));
    dialog->Find("MessageClearRank")->Get<ClearRankPanel>()->Show(records.nMission);
    // Without a recorded run the button is disabled, so the record dialog is not opened from here
    // on an empty list.
    info::SetInteractable(dialog, "Record", !records.clsPlayDatas.Empty());
}

void DungeonMessage::ButtonSelect_Yes()
{
    const DungeonData& dungeon = *DungeonData::GetFromMaster(m_DungeonId);
    // The limit is a set of bits, and only this one matters here; other bits may be set beside it.
    if (dungeon.m_nLimit & DungeonData::kNothingCarriedIn) {
        // A refusal returns before ButtonSelect_No, so this function leaves the dialog open and
        // starts no run.
        if (const std::optional<MessageData> refusal = CarryInRefusal(dungeon))
            return refusal->DispMessage();
        // This must follow the refusal test, or a player who is turned away would still have the
        // purse emptied.
        DepositGold(dungeon);
    }
    // A bag that is exactly full may go: with a maximum of 20, 20 items pass and 21 are refused.
    if (PlayerData::GetBagIteNum() > GameMain::m_PlayerData->m_BagItemMax)
        return MessageData(0, "アイテム上限越え", "アイテム数が持ち物の上限を超えています、アイテムを整理してください")
            .DispMessage();

    // A null run leaves the current adventure and the game mode as they were; the dialog closes in
    // both cases.
    if (const Ref<AdventureData> run = AdventureData::Begin(m_DungeonId)) {
        GameMain::m_AdvInf = run;
        GameMain::m_gameMode = GameMain::C_MODE_DUNGEON;
    }
    ButtonSelect_No();
}

// The message object must be switched off along with the dialog, because DungeonButton ignores
// taps while it is active.
void DungeonMessage::ButtonSelect_No()
{
    Destroy(Owner());
    GameMain::m_MessageObject->SetActive(false);
}

// The list is handed over right after the dialog is opened, since its Start builds the buttons
// from it.
void DungeonMessage::ButtonSelect_monster()
{
    popups::OpenMessage("DungeonMonsterList")
        ->Get<DungeonMonsterList>()
        ->SetMonsterArray(*DungeonData::GetFromMaster(m_DungeonId));
}

void DungeonMessage::ButtonSelect_item()
{
    popups::OpenMessage("DungeonItemList")
        ->Get<DungeonItemList>()
        ->SetItemArray(*DungeonData::GetFromMaster(m_DungeonId));
}

// Both references must be set before the new dialog's Start, which dereferences them.
void DungeonMessage::ButtonSelect_record()
{
    DungeonRecord& records = *popups::Open("Prefab/Menu/Dungeon/DungeonRecord", "DungeonRecord")->Get<DungeonRecord>();
    records.m_dungeon = DungeonData::GetFromMaster(m_DungeonId);
    records.m_cleardata = ClearData::GetFromMaster(m_DungeonId);
}

// DungeonRecord calls this for its own dialog, so both layouts need the same object paths. The
// front and back texts are two layers of one name and have to stay equal.
void ShowDungeonBanner(Handle<Object> dialog, const DungeonData& dungeon)
{
    TextEdit::SetGuiText(dialog, "Panel/DMName_front", dungeon.m_strDungeonName);
    TextEdit::SetGuiText(dialog, "Panel/DMName_back", dungeon.m_strDungeonName);
    GameMain::SetDungeonImage(dialog->Find("Panel/Image (16)/Image"), dungeon.m_nMapImage);
}
