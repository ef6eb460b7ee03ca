/*
 * Runs the rows of a menu's base page. A press plays the select sound, then FeatureOf looks up the
 * button's menu and row in kFeatures: a row without an entry asks for a sub page, an open one runs
 * its function, and a locked one shows a message. Start trims the shared emblems down to this
 * row's own, and Update keeps name, emblem and lock in step with the job. Press and refresh both
 * go by Feature::IsOpen, so look and behaviour agree.
 */
#include "menus/public_menu_button.h"

#include "core/game_main.h"
#include "core/job.h"
#include "core/player_data.h"
#include "core/popups.h"
#include "core/text_edit.h"
#include "engine/scene/registry.h"
#include "menus/character/menu_character.h"

#include <fmt/core.h>

namespace {

const auto registered =
    Register<PublicMenuButton>("PublicMenuButton").Handler("ButtonSelect", &PublicMenuButton::ButtonSelect);

// A row that does something other than turn to its page, or that a job must open first.
struct Feature {
    int menu;
    int row;
    std::optional<int> job;
    void (*open)();

    // A row without a job is open from the start, like the gold bank's.
    bool IsOpen() const { return !job || PlayerData::IsJobSelectable(*job); }
};

template <GameMain::ITEM_SELECT kind> void OpenDialog()
{
    GameMain::SelectMessageDisp(kind);
}

void OpenDeck()
{
    GameMain::m_changeDispSub = MenuCharacter::C_SUB_PAGE_DEK;
}

void OpenGoldBank()
{
    popups::Open("Prefab/Menu/Item/GoldBankMessage", "GoldBankMessage");
}

constexpr Feature kFeatures[] = {
    {GameMain::C_MENU_DISP_CHR, 4, Job::C_BTN_JOB_TAMER, OpenDialog<GameMain::MONSTER>},
    {GameMain::C_MENU_DISP_CHR, 5, Job::C_BTN_JOB_DUEL, OpenDeck},
    {GameMain::C_MENU_DISP_ITM, 3, std::nullopt, OpenGoldBank},
    {GameMain::C_MENU_DISP_ITM, 4, Job::C_BTN_JOB_SMITH, OpenDialog<GameMain::RELEASE>},
    {GameMain::C_MENU_DISP_ITM, 5, Job::C_BTN_JOB_DRUG, OpenDialog<GameMain::DRUG>},
    {GameMain::C_MENU_DISP_ITM, 6, Job::C_BTN_JOB_COOK, OpenDialog<GameMain::COOK>},
};

const Feature* FeatureOf(const PublicMenuButton& button)
{
    for (const Feature& feature : kFeatures)
        if (feature.menu == button.nTargetMode && feature.row == button.nButtonId)
            return &feature;
    // Null marks an ordinary row, which only turns to its page.
    return nullptr;
}

} // namespace

void PublicMenuButton::Start()
{
    // The template holds the picture and the hint of every row; this button keeps its own.
    const std::string own = fmt::format("{}_{}", GameMain::m_MenuName[nTargetMode], nButtonId);
    for (const Handle<Object>& emblem : Owner()->Find("Emblem")->Children())
        if (emblem->Name() != own)
            Destroy(emblem);
}

void PublicMenuButton::Update()
{
    const Feature* feature = FeatureOf(*this);
    // Rows that depend on no job keep the look they have; the others hold theirs while the message
    // object is active.
    if (!feature || !feature->job || GameMain::m_MessageObject->IsActive())
        return;
    const bool open = feature->IsOpen();
    InnerTextEdit(open ? m_ButtonString : entries::kUnknown);
    Owner()->Find("Emblem")->SetActive(open);
    Owner()->Find("Lock")->SetActive(!open);
}

void PublicMenuButton::ButtonSelect()
{
    GameMain::PlaySe(GameMain::C_SE_MENUSELECT);
    const Feature* feature = FeatureOf(*this);
    // Sub page 0 is the base page itself, so row 0 turns to 1 and row 2 to 3.
    if (!feature)
        GameMain::m_changeDispSub = nButtonId + 1;
    else if (feature->IsOpen())
        feature->open();
    else
        MessageData(0, "使用不可", "特定の職業を開放することで使用可能になります").DispMessage();
}

void PublicMenuButton::InnerTextEdit(std::string_view strText)
{
    TextEdit::SetGuiText(Owner(), "ButtonName_before", strText);
    TextEdit::SetGuiText(Owner(), "ButtonName_back", strText);
}
