/*
 * Builds the option, credit and licence pages once, then polls the visible option page every
 * frame. Update() copies the sliders or toggles into GameMain::m_OptionData through Store(), which
 * reports whether a value differed, and the options are saved only on a frame with a change. The
 * controls must therefore be set from the options before they are first read, which
 * SetOptionToCheck() and BindOptionPage() do.
 */
#include "menus/other/menu_other.h"

#include "core/game_main.h"
#include "core/job.h"
#include "core/option_data.h"
#include "core/player_data.h"
#include "core/save_class.h"
#include "engine/base/numbers.h"
#include "engine/scene/registry.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "menus/extra_button.h"
#include "menus/widgets/info_panel.h"

#include <fmt/core.h>
#include <utility>

namespace {

const auto registered = Register<MenuOther>("MenuOther");

constexpr int kDragLock = OptionData::kPanelCount; // its place in m_DispCheckBox

// True when that changed the option.
template <class T> bool Store(T& option, T value)
{
    // The new value is stored in either case; std::exchange hands back the old one for the
    // comparison.
    return std::exchange(option, value) != value;
}

} // namespace

Handle<MenuOther> MenuOther::Instance()
{
    return GameMain::m_MenuArray[GameMain::C_MENU_DISP_OTH]->Get<MenuOther>();
}

void MenuOther::Start()
{
    m_objPage = GameMain::m_MenuSubArray[GameMain::C_MENU_DISP_OTH];
    Instantiate("Prefab/Menu/Other/OtherOption", m_objPage[C_SUB_PAGE_OPT], "OtherOption");
    const Handle<Object> panels =
        Instantiate("Prefab/Menu/Other/OtherUIOption", m_objPage[C_SUB_PAGE_UOP], "OtherUIOption")
            ->Find("Panel/UISettingPanel");
    // The null keeps index 0 occupied, so that each later toggle's index equals its
    // OptionData::C_OPT_* number. The order of the rows below matters for the same reason, and the
    // last row, MoveStopText, must land on kDragLock.
    m_DispCheckBox = {nullptr}; // the control pad is always shown
    for (const char* row : {"Message", "Skill", "Map", "Foot", "Friend", "Card", "MoveStopText"})
        m_DispCheckBox.Add(panels->Find(fmt::format("{}/Toggle", row))->Get<Toggle>());
    m_CardLabel = panels->Find("Card");
    // Without this the first ReadToggles() would overwrite the options with the prefab's toggle
    // states.
    SetOptionToCheck();

    Instantiate("Prefab/OtherCredit", m_objPage[C_SUB_PAGE_CDT]);
    Instantiate("Prefab/OtherApach", m_objPage[C_SUB_PAGE_APC]);
    m_objPage[C_SUB_PAGE_OPT]->SetActive(false);
    m_objPage[C_SUB_PAGE_CDT]->SetActive(false);
}

void MenuOther::Update()
{
    // On the scene's first frame every menu is shown, and the page may be another's.
    const int page = GameMain::m_dispSubMode;
    if (!m_objPage.HasIndex(page))
        return;
    Owner()->Find("OtherCanvas/OtherMaskPanel")->Get<ScrollView>()->elastic = m_bScrollDisp[page];
    if (!m_objPage[page]->IsActive())
        return;

    // The page test comes first, so only the controls of the page on display are read.
    if ((page == C_SUB_PAGE_OPT && ReadSliders()) || (page == C_SUB_PAGE_UOP && ReadToggles())) {
        if (GameMain::m_gameMode == GameMain::C_MODE_DGNMENU)
            GameMain::m_OptionData->SetScale();
        SaveClass::OptionSave();
    }
}

void MenuOther::SetOptionToCheck()
{
    const OptionData& options = *GameMain::m_OptionData;
    // Starts past index 0, whose toggle is null.
    for (int panel = OptionData::C_OPT_MESSAGE; panel < OptionData::kPanelCount; ++panel)
        m_DispCheckBox[panel]->SetOn(options.m_UIOptionArray[panel]->m_DispFlag);
    // The toggle shows the opposite of the flag: on means m_UIStop is false. ReadToggles() inverts
    // it back.
    m_DispCheckBox[kDragLock]->SetOn(!options.m_UIStop);
}

void MenuOther::MarkChoice(const List<Handle<Object>>& group, int value)
{
    for (const Handle<Object>& button : group) {
        // If no button carries the value, all stay interactable and none is marked.
        const bool chosen = button->Get<ExtraButton>()->m_nSubInf == value;
        button->Get<Widget>()->SetInteractable(!chosen);
        button->Find("Chosen")->SetActive(chosen);
    }
}

void MenuOther::BindOptionPage()
{
    const Handle<Object> page = m_objPage[C_SUB_PAGE_OPT];
    m_BGMScroll = page->Find("SoundPanel/BGM/Slider")->Get<Slider>();
    m_BGMText = page->Find("SoundPanel/BGM/Value")->Get<Text>();
    m_SEScroll = page->Find("SoundPanel/SE/Slider")->Get<Slider>();
    m_SEText = page->Find("SoundPanel/SE/Value")->Get<Text>();
    m_EnemyLevelScroll = page->Find("OptEnemyLevel/Slider")->Get<Slider>();
    m_EnemyLevelText = page->Find("OptEnemyLevel/LevelValue")->Get<Text>();
    m_ItemButton = {page->Find("GetButton"), page->Find("FootButton"), page->Find("NonButton")};
    m_GridButton = {page->Find("GridButton_1"), page->Find("GridButton_2")};
    m_SpeedButton = {page->Find("SpeedButton_1"), page->Find("SpeedButton_2"), page->Find("SpeedButton_3")};

    const OptionData& options = *GameMain::m_OptionData;
    // The sliders take the stored values before ReadSliders() reads them back, so opening the page
    // does not count as a change.
    m_BGMScroll->SetValue(options.m_BGM_Volume);
    m_SEScroll->SetValue(options.m_SE_Volume);
    m_EnemyLevelScroll->SetValue(static_cast<float>(options.m_EnemyLevel));
    MarkChoice(m_ItemButton, options.m_ItemOnMotion);
    MarkChoice(m_GridButton, options.m_GridDisp);
    MarkChoice(m_SpeedButton, options.m_SpeedNo);
}

bool MenuOther::ReadSliders()
{
    // The page is bound on its first read; a null m_BGMScroll means that has not happened yet.
    if (!m_BGMScroll)
        BindOptionPage();

    OptionData& options = *GameMain::m_OptionData;
    bool changed = Store(options.m_BGM_Volume, m_BGMScroll->Value());
    // Uses |= rather than ||, which would skip the remaining stores after the first change.
    changed |= Store(options.m_SE_Volume, m_SEScroll->Value());
    // The level is whole, so moving the slider from 2.3 to 2.7 stores 2 both times and causes no
    // save.
    changed |= Store(options.m_EnemyLevel, TruncateToInt(m_EnemyLevelScroll->Value()));
    m_BGMText->SetText(info::Percent(options.m_BGM_Volume));
    m_SEText->SetText(info::Percent(options.m_SE_Volume));
    // The sign is always written: 3 gives "+3" and 0 gives "+0".
    m_EnemyLevelText->SetText(fmt::format("{:+}", options.m_EnemyLevel));
    return changed;
}

bool MenuOther::ReadToggles()
{
    // Checked on every read, so the row appears as soon as the job becomes selectable.
    m_CardLabel->SetActive(PlayerData::IsJobSelectable(Job::C_BTN_JOB_DUEL));

    OptionData& options = *GameMain::m_OptionData;
    bool changed = Store(options.m_UIStop, !m_DispCheckBox[kDragLock]->IsOn());
    for (int panel = OptionData::C_OPT_MESSAGE; panel < OptionData::kPanelCount; ++panel)
        changed |= Store(options.m_UIOptionArray[panel]->m_DispFlag, m_DispCheckBox[panel]->IsOn());
    return changed;
}
