/*
 * Ties each HUD panel to its live object, its stored option, the function that applies its look
 * and its preview template, in one table that the layout editors share. An editor picks a row by
 * index and reaches the option through the row's member pointer. Two menu buttons work on the
 * whole set: one stores where the live panels now stand, the other puts the options back to their
 * defaults and applies them. Both save the options before they report to the player.
 */
#include "play/editors/hud_panels.h"

#include "core/game_main.h"
#include "core/save_class.h"
#include "engine/scene/registry.h"
#include "menus/extra_button.h"
#include "menus/other/menu_other.h"

namespace {

const auto registered = Register<ExtraButton>("ExtraButton")
                            .Handler("UIPosSet", &ExtraButton::UIPosSet)
                            .Handler("UIInitialize", &ExtraButton::UIInitialize);

} // namespace

// The rows must stay in the order of the option indices, since callers use those as subscripts.
// Each row holds the address of a GameMain handle, not the handle itself, so the table, built
// once, still finds a panel that was created later.
const Array<HudPanel>& HudPanel::All()
{
    using O = OptionData;
    // clang-format off
    static const Array<HudPanel> panels{
        {"ControlPanel",      &GameMain::m_ControlPanel,    &O::m_UI_Control, &O::SetScale_ControlPanel, "",                    {8, 50}},
        {"MessageLogBase",    &GameMain::m_MessageLogPanel, &O::m_UI_Message, &O::SetScale_Message,      "MessageLog",          {8, -110}},
        {"DungeonSkillPanel", &GameMain::m_DSkillPanel,     &O::m_UI_Skill,   &O::SetScale_Skill,        "DungeonSkillPanel",   {8, -110}},
        {"MiniMapPanel",      &GameMain::m_MapPanel,        &O::m_UI_Map,     &O::SetScale_Map,          "MiniMapPanel_sample", {0, 0}},
        {"FootCommand",       &GameMain::m_FootCommand,     &O::m_UI_Foot,    &O::SetScale_Foot,         "FootCommand",         {10, -50}},
        {"FriendDisp",        &GameMain::m_FriendPanel,     &O::m_UI_Friend,  &O::SetScale_Friend,       "FriendDisp_sample",   {0, 0}},
        {"HandCard",          &GameMain::m_CardPanel,       &O::m_UI_Card,    &O::SetScale_Card,         "HandCard_sample",     {0, 0}},
    };
    // clang-format on
    return panels;
}

void HudPanel::StorePosition(const Object& object) const
{
    // The pad alone stands kPadRaise higher on screen than its stored place, so the raise is taken
    // off again. If it were 30, a pad at y 80 would be stored as 50.
    const float raise = option == &OptionData::m_UI_Control ? OptionData::kPadRaise : 0;
    ((*GameMain::m_OptionData).*option)->SetPos(object.LocalPosition() - Vec2{0, raise});
}

void ExtraButton::UIPosSet()
{
    // Without the dungeon display there are no live panels to read places from.
    if (!GameMain::m_GameDispObject)
        return;
    for (const HudPanel& panel : HudPanel::All())
        panel.StorePosition(**panel.live);
    SaveClass::OptionSave();
    MessageData(0, "UI現在配置記憶",
                "UIの現在配置を記憶しました、次以降ダンジョンに入ったとき同じ場所にUIが配置されます")
        .DispMessage();
}

void ExtraButton::UIInitialize()
{
    // The defaults are applied to the screen first, then saved, and last the option menu's check
    // marks are brought into line with them.
    GameMain::m_OptionData->UIInitialize();
    GameMain::ExecOption();
    SaveClass::OptionSave();
    MenuOther::Instance()->SetOptionToCheck();
    MessageData(0, "UI設定初期化", "UIの設定を初期化し、画面のUIを再配置しました").DispMessage();
}
