/*
 * Runs the main loop's work for one frame. Update applies the volume and tidies the bag, then
 * serves either the run or the menus, and last refreshes the header and shows at most one queued
 * alert. The header comes after the mode's work, so it shows values changed in the same frame. The
 * switch from town to dungeon screen happens in UpdateRun, on the first frame that finds the game
 * canvas inactive.
 */
#include "core/game_main.h"

#include "core/option_data.h"
#include "core/player_data.h"
#include "core/status.h"
#include "core/text_edit.h"
#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "menus/return_button.h"
#include "units/unit_data.h"

namespace {

constexpr float kWarningShare = 0.15f;
constexpr Color kLowHpTint{1, 0.5f, 0.5f, 1};
constexpr Color kHungerTint{1, 1, 0.2f, 1};

void HideTown()
{
    // A resumed run still has start-up's request for the dungeon list pending. Left until the run's
    // end, it would open that list over the result screen.
    GameMain::ChangeDisp();

    for (int menu = 0; menu < GameMain::C_MENU_NUM; ++menu) {
        GameMain::m_MenuArray[menu]->SetActive(false);
        GameMain::m_UnderButton[menu]->SetActive(false);
    }
    GameMain::m_objMenuBase->SetActive(false);
    GameMain::m_UnderPanel->SetActive(false);
}

void ShowDungeon()
{
    GameMain::m_GameCanvas->SetActive(true);
    GameMain::CreateDungeonPrefab();
    scene::Require("GameMaskPanel")->Get<Image>()->SetSprite(GameMain::m_MapChipArray[0].Last());
    GameMain::m_ControlCanvas->SetActive(true);
    GameMain::m_MapCanvas->SetActive(true);

    // This is a reference, so sorting reorders the unit's own list and not a copy made for the
    // panel.
    List<int>& skills = GameMain::PlayerUnit()->m_arrSkillNo;
    skills.Sort();
    GameMain::m_DSkillPanel->SetActive(true);
    GameMain::CreateSkillPanel(GameMain::m_DSkillPanel, skills);
    GameMain::SetMessageLog("");
    GameMain::SetReturnButton(true);
}

void RedrawLog()
{
    std::string newestFirst;
    // New lines are at the end of the array, so walking backwards puts them on top: A, B, C is
    // shown as C, B, A.
    for (int i = GameMain::m_MessageLogArray.Count() - 1; i >= 0; --i)
        newestFirst += GameMain::m_MessageLogArray[i] + "\n";
    GameMain::m_MessageLogText->Get<Text>()->SetText(newestFirst);
    GameMain::m_TextUpdateFlg = false;
}

void UpdateRun()
{
    // The canvas doubles as the mark that the switch is done. ShowDungeon activates it, so this
    // block is skipped until something turns it off again.
    if (!GameMain::m_GameCanvas->IsActive()) {
        HideTown();
        ShowDungeon();
    }
    GameMain::SetFloorName();
    if (GameMain::m_TextUpdateFlg)
        RedrawLog();
}

void UpdateMenus()
{
    // The back key does what the return button does, and only while that button can be pressed.
    if (input::BackHeld() && GameMain::m_ReturnButton->Get<Button>()->Interactable())
        GameMain::m_ReturnButton->Get<ReturnButton>()->ButtonSelect();
    GameMain::ChangeDisp();
}

bool IsLow(int now, int most)
{
    // Without the casts the integer division would give 0 for anything below the maximum. The
    // limit itself is not low: 14 of 100 is, 15 of 100 is not.
    return static_cast<float>(now) / static_cast<float>(most) < kWarningShare;
}

Color HeaderTint(const Status& status)
{
    // Low health takes precedence, so a unit that is both hurt and hungry gets the health tint.
    if (IsLow(status.m_nNowHp, status.m_nMaxHp))
        return kLowHpTint;
    return IsLow(status.m_nNowStamina, status.m_nMaxStamina) ? kHungerTint : kWhite;
}

void UpdateHeader(const UnitData& unit)
{
    const Status& status = *unit.m_clsRealStatus;
    const auto show = [](std::string_view name, std::int64_t number) {
        TextEdit::SetGuiText(name, std::to_string(number));
    };
    TextEdit::SetGuiText("PlayerName", unit.m_strName);
    show("LevelText", status.m_nLevel);
    show("NowHp", status.ShownNowHp());
    show("NowHp_back", status.ShownNowHp());
    show("MaxHp", status.m_nMaxHp);
    show("MaxHp_back", status.m_nMaxHp);
    // Gold is read from the base status, while the other numbers come from the real status.
    show("MoneyValue", unit.m_clsBaseStatus->m_lGold);
    show("NowStamina", status.m_nNowStamina);
    show("MaxStamina", status.m_nMaxStamina);

    const Handle<Slider> bar = scene::Require("HPBar")->Get<Slider>();
    // The maximum is set first, so that the new value is measured against the current range.
    bar->SetMax(static_cast<float>(status.m_nMaxHp));
    bar->SetValue(static_cast<float>(status.m_nNowHp));

    GameMain::m_LeftMenuHed->SetColor(HeaderTint(status));
    GameMain::m_RightMenuHed->SetColor(HeaderTint(status));
}

void ShowQueuedAlert()
{
    List<MessageData>& queue = GameMain::m_arrDispMessage;
    // An entry waits in the queue while an alert or the result panel is up, so it is delayed and
    // not lost.
    if (queue.Empty() || GameMain::m_DispAlertObject || scene::Find("ResultPanel"))
        return;
    queue[0].DispMessage();
    queue.RemoveAt(0);
}

} // namespace

void GameMain::Update()
{
    m_OptionData->SetSoundVolume();
    // Null entries go before the rest of the frame reads the bag. Later items move up: in {A,
    // null, B}, B goes from index 2 to 1.
    m_PlayerData->m_BagItemArray.RemoveIf([](const Ref<ItemData>& item) { return !item; });
    if (m_gameMode == C_MODE_DUNGEON)
        UpdateRun();
    else
        UpdateMenus();
    UpdateHeader(*PlayerUnit());
    ShowQueuedAlert();
}
