// From the floor to the result screen, and from there to the town.

#include "actions/item_data.h"
#include "actions/select_skill.h"
#include "core/adventure_data.h"
#include "core/dungeon_data.h"
#include "core/game_main.h"
#include "core/job.h"
#include "core/legend_data.h"
#include "core/player_data.h"
#include "core/save_class.h"
#include "core/status.h"
#include "engine/application.h"
#include "engine/base/numbers.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/scroll_view.h"
#include "floor/trap_data.h"
#include "menus/dungeon/menu_dungeon.h"
#include "menus/item/menu_item_disp.h"
#include "menus/under_button.h"
#include "play/commands/floor_questions.h"
#include "play/commands/run_menu.h"
#include "play/game_disp.h"
#include "play/result/result_disp.h"
#include "units/friend_data.h"
#include "units/unit_data.h"

namespace {

const auto registered = Register<ResultButton>("ResultButton")
                            .Handler("EndButton", &ResultButton::EndButton)
                            .Handler("EndRecordButton", &ResultButton::EndRecordButton)
                            .Handler("EndShopButton", &ResultButton::EndShopButton)
                            .Handler("TweetButton", &ResultButton::TweetButton);

constexpr int kTownStepFrames = 8;
// This and the next constant are dungeon ids, compared with AdventureData::m_nDungeonId.
constexpr int kLastStoryDungeon = 500;
constexpr int kDungeonOfFate = 10016;
constexpr int kNewDungeonsAlert = 4;

// The run can end behind a floor's question, and then nothing may answer it.
void DropFloorQuestions()
{
    for (const Handle<Object>& popup : GameMain::m_MessageObject->Children())
        if (floor_questions::IsOne(popup->Name()))
            Destroy(popup);
}

// Appends to the waiting messages, so a clear that opens both the next dungeons and the old ones
// announces them one after the other.
void AnnounceDungeons(std::string text)
{
    GameMain::m_arrDispMessage.Add({kNewDungeonsAlert, "新ダンジョン開放", std::move(text)});
}

// A clear shows as a current floor beyond the dungeon's last: with "10" in m_strFloor, floor 11 is
// a clear and floor 10 is not. Text that does not parse as a number never counts as cleared.
bool RunWasCleared()
{
    const std::optional<int> lastFloor = TryParseInt(GameMain::m_AdvInf->m_NowDungeonData->m_strFloor);
    return lastFloor && *lastFloor < GameMain::m_AdvInf->m_nNowFloor;
}

void RecordLegends(const AdventureData& run)
{
    LegendData::SetCollection(LegendData::C_TYPE_DUNGEON, run.m_nDungeonId);
    if (run.m_nDungeonId == kDungeonOfFate)
        LegendData::SetCollection(LegendData::C_TYPE_UNMMEI, GameMain::PlayerUnit()->m_clsJob->m_nJobNo);
    // The looping dungeon earns this entry only once the run has gone round at least once.
    if (run.m_nDungeonId == DungeonData::kLoopingDungeon && run.m_DungeonLoopCnt >= 1)
        LegendData::SetCollection(LegendData::C_TYPE_EXTRA, 0);
}

// Only a dungeon of the stage the save has reached moves it on: at stage 3, clearing a stage 3
// dungeon raises the save to 4 and lists the dungeons of stage 4, while clearing one of stage 2
// again does nothing.
void OpenNextDungeons(const DungeonData& cleared)
{
    PlayerData& save = *GameMain::m_PlayerData;
    if (cleared.m_Progress != save.m_Progress)
        return;
    ++save.m_Progress;
    std::string text = "以下の新しいダンジョンが攻略可能になりました。\n";
    // Dungeons flagged as old are named only if m_OldDungeon is already set. OpenOldDungeons runs
    // after this, so a clear that sets it does not add them to this list.
    for (const Ref<DungeonData>& dungeon : GameMain::m_DungeonMaster)
        if (dungeon->m_Progress == save.m_Progress && (dungeon->m_nOldDungeonFlg != 1 || save.m_OldDungeon != 0))
            text += "\n  ・" + dungeon->m_strDungeonName;
    AnnounceDungeons(text);
}

void OpenOldDungeons()
{
    // A value other than 0 means that they are open already, so clearing the last story dungeon
    // again announces nothing.
    if (GameMain::m_AdvInf->m_nDungeonId != kLastStoryDungeon || GameMain::m_PlayerData->m_OldDungeon != 0)
        return;
    GameMain::m_PlayerData->m_OldDungeon = 1;
    AnnounceDungeons("過去作のダンジョンが解放されました。");
}

void ResetPlayerAndPets()
{
    GameMain::PlayerUnit()->PlayerStatusInit();
    // Pets lose their status effects here; the rest of their status is left as the run made it.
    for (const Ref<FriendData>& pet : GameMain::m_PlayerData->m_FriendArray)
        pet->m_FriendUnit->m_clsRealStatus->m_arrBuffer.Clear();
}

void ShowTown()
{
    const Handle<Object> dungeonMenu = GameMain::m_MenuArray[GameMain::C_MENU_DISP_DGN];
    dungeonMenu->SetActive(true);
    GameMain::m_UnderPanel->SetActive(true);
    GameMain::m_UnderButton[GameMain::C_MENU_DISP_DGN]->Get<UnderButton>()->ButtonSelect(true);
    GameMain::m_MessageLogArray.Clear();
    for (const Handle<Object>& tab : GameMain::m_UnderButton)
        tab->SetActive(true);

    MenuDungeon& dungeons = *dungeonMenu->Get<MenuDungeon>();
    dungeons.m_CreateButtonFlg = true;
    // The exchange empties the menu's own list before the loop, so it keeps no handles to buttons
    // that are being destroyed.
    for (const Handle<Object>& button : std::exchange(dungeons.arrButon, {}))
        Destroy(button);
    GameMain::ChangeBgm(GameMain::kTownMusic);
}

// True when the dungeon was cleared.
bool RewardClear()
{
    if (!RunWasCleared())
        return false;
    RecordLegends(*GameMain::m_AdvInf);
    OpenNextDungeons(*GameMain::m_AdvInf->m_NowDungeonData);
    return true;
}

void SaveRun()
{
    // The lasting save is written before the checkpoint is deleted. The other way round, an
    // interruption between the two would lose both the run and its outcome.
    SaveClass::DataSave();
    SaveClass::TempDelete();
    SaveClass::TryClearSave();
}

} // namespace

// The checkpoint stays: until the result screen is closed, a restart resumes the run.
void TrapData::ReturnBase(int reson)
{
    // Tested first, because m_gameMode is overwritten further down. Rewards and the lasting save
    // are not handled here; they wait for ResultEnd.
    if (GameMain::m_gameMode == GameMain::C_MODE_DGNMENU)
        run_menu::Close();
    Application::SetTargetFrameRate(GameMain::C_FRAME_RATE);
    UnitData::m_MoveFrame = kTownStepFrames;
    // Stored before the result panel is created, so that the reason is in place when the panel
    // starts.
    GameMain::m_AdvInf->m_Reason = reson;
    StopAllMotions();
    DropFloorQuestions();
    // After a death the shield is still up, and would go on taking taps.
    GameMain::m_FallShield->SetActive(false);
    SelectSkillBase::CloseAny();

    for (const Handle<Object>& part : {GameMain::View()->m_MiniMapPanel, GameMain::m_GameDispObject,
                                       GameMain::m_GameObjectMask, GameMain::m_GameDispMask})
        Destroy(part);
    GameMain::m_GameDispObject = nullptr;

    // The panel becomes the scroll view's content, while the buttons below go under the view's
    // parent and so do not scroll with it.
    GameMain::m_ResultPanel->Get<ScrollView>()->content =
        Instantiate("Prefab/Menu/Result/ResultPanel", GameMain::m_ResultPanel, "ResultPanel");
    Instantiate("Prefab/Menu/Result/ResultButtons", GameMain::m_ResultPanel->Parent(), "ResultButton");

    GameMain::m_gameMode = GameMain::C_MODE_MENU;
    GameMain::m_objMenuBase->SetActive(true);
    for (const Handle<Object>& canvas : {GameMain::m_GameCanvas, GameMain::m_ControlCanvas, GameMain::m_MapCanvas})
        canvas->SetActive(false);
    GameMain::SetReturnButton(false);
    // ShowTown later reactivates the dungeon menu alone.
    for (const Handle<Object>& menu : GameMain::m_MenuArray)
        menu->SetActive(false);
    GameMain::PlaySe(GameMain::C_SE_STAIRS);
}

// The clear is judged from m_AdvInf, which must still describe the run at this point. SaveRun
// comes last so that the reset, the removed items and the newly opened dungeons are all in the
// save.
void ResultButton::ResultEnd()
{
    ResetPlayerAndPets();
    GameMain::m_PlayerData->DeleteItem(ItemData::C_DELETE_DUNGEON);
    Destroy(Owner());
    Destroy(scene::Find("ResultPanel"));
    Destroy(std::exchange(GameMain::m_DSkillAddButtons, nullptr));
    ShowTown();
    if (RewardClear())
        OpenOldDungeons();
    SaveRun();
}

void ResultButton::EndShopButton()
{
    // Closing the result has to come first: it puts up the dungeon menu, which m_dispMode then
    // names as the current page before the shop is requested.
    ResultEnd();
    GameMain::m_dispMode = GameMain::C_MENU_DISP_DGN;
    GameMain::RequestPage(GameMain::C_MENU_DISP_ITM, MenuItemDisp::C_SUB_PAGE_SHP);
}

void ResultDisp::ResultEnd()
{
    ResetPlayerAndPets();
    Destroy(Owner());
    ShowTown();
    // The answer is dropped, since nothing further here depends on a clear.
    RewardClear();
    SaveRun();
}
