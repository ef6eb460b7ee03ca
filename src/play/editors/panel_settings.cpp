/*
 * Lets the player set the width, the height and the two opacities of one HUD panel, with a preview
 * beside the sliders. UISettingOpen picks the panel by its index and hands the dialog its option
 * and a lifeless preview. On each Update the sliders are read into a temporary option, which is
 * applied to the preview alone. Execute reads them into the real option and saves it, while Close
 * leaves that option as it was. InitUI is the exception: it resets and saves at once.
 */
#include "play/editors/panel_settings.h"

#include "core/game_main.h"
#include "core/popups.h"
#include "core/save_class.h"
#include "core/text_edit.h"
#include "engine/scene/registry.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "menus/extra_button.h"
#include "play/editors/hud_panels.h"
#include "play/editors/inert.h"
#include "play/game_button.h"
#include "units/unit_data.h"

#include <fmt/format.h>

namespace {

const auto dialog = Register<UISettingMessage>("UISettingMessage")
                        .Field("m_Width", &UISettingMessage::m_Width)
                        .Field("m_Height", &UISettingMessage::m_Height)
                        .Field("m_Back", &UISettingMessage::m_Back)
                        .Field("m_Front", &UISettingMessage::m_Front)
                        .Field("m_Width_Text", &UISettingMessage::m_Width_Text)
                        .Field("m_Height_Text", &UISettingMessage::m_Height_Text)
                        .Field("m_Back_Text", &UISettingMessage::m_Back_Text)
                        .Field("m_Front_Text", &UISettingMessage::m_Front_Text)
                        .Handler("Execute", &UISettingMessage::Execute)
                        .Handler("Close", &UISettingMessage::Close)
                        .Handler("InitUI", &UISettingMessage::InitUI);
const auto opener = Register<ExtraButton>("ExtraButton").Handler("UISettingOpen", &ExtraButton::UISettingOpen);

// The pad has no template and is built from the stored controls. The other panels come from their
// prefab, and the skill panel is also filled with the player's present skills.
Handle<Object> MakePreview(int index)
{
    const OptionData& options = *GameMain::m_OptionData;
    if (index == OptionData::C_OPT_CONTROL)
        return OptionData::CreateControlPanel(options.m_ControlCenterNo, options.m_ControlButtons, 0);

    const Handle<Object> preview = Instantiate(fmt::format("Prefab/DungeonUI/{}", HudPanel::All()[index].preview));
    if (index == OptionData::C_OPT_SKILL)
        GameMain::CreateSkillPanel(preview, GameMain::PlayerUnit()->m_arrSkillNo);
    return preview;
}

void ShowPercent(Text& text, float value)
{
    // Rounds to the nearest whole number where a plain cast would cut off: 0.756 shows as 76%, not
    // 75%.
    text.SetText(fmt::format("{}%", std::lround(value * 100)));
}

} // namespace

void ExtraButton::UISettingOpen()
{
    const HudPanel& panel = HudPanel::All()[m_nSubInf];
    UISettingMessage& settings = *popups::OpenMessage("UISettingMessage")->Get<UISettingMessage>();
    // The index, the option and the preview must be in place before the dialog's Start and Update
    // run, since both use them without a check.
    settings.m_TargetDiv = m_nSubInf;
    settings.m_Target = (*GameMain::m_OptionData).*panel.option;
    settings.m_PreviewObject = MakePreview(m_nSubInf);
    settings.m_PreviewObject->SetParent(settings.Owner()->Find("Preview/Panel"));
    settings.m_PreviewObject->SetLocalPosition(panel.previewPosition);
    // Done once the preview is complete, so that the pieces added by MakePreview are covered as
    // well.
    MakeInert(settings.m_PreviewObject);
}

void UISettingMessage::Start()
{
    TextEdit::SetGuiText(Owner(), "AlertName", m_Target->m_Name + "調整");
    SetSliders(*m_Target);
    // Update writes the slider values into this clone, so the real option stays untouched while
    // the player tries things out.
    m_tempUI = m_Target->Clone();
    // The look functions are members of OptionData and read the panel's option from it. A private
    // OptionData holding the clone lets them run on unsaved values.
    m_tempOption = MakeRef<OptionData>();
    m_tempOption->m_UIStop = false;
    (*m_tempOption).*HudPanel::All()[m_TargetDiv].option = m_tempUI;
}

void UISettingMessage::Update()
{
    ReadSliders(*m_tempUI);
    ShowPercent(*m_Width_Text, m_tempUI->m_Width);
    ShowPercent(*m_Height_Text, m_tempUI->m_Height);
    ShowPercent(*m_Back_Text, m_tempUI->m_BackAlpha);
    ShowPercent(*m_Front_Text, m_tempUI->m_FrontAlpha);
    // The table row supplies the member function to call: for the minimap's row this is
    // SetScale_Map, run on the temporary options and the preview.
    std::invoke(HudPanel::All()[m_TargetDiv].applyLook, *m_tempOption, m_PreviewObject);
}

void UISettingMessage::Execute()
{
    // m_Target is the stored option itself, not a copy, so the values are in the options as soon
    // as they are read.
    ReadSliders(*m_Target);
    SaveClass::OptionSave();
    // There are live panels to rescale only while the dungeon display exists.
    if (GameMain::m_GameDispObject)
        GameMain::m_OptionData->SetScale();
    Close();
}

void UISettingMessage::InitUI()
{
    // m_Target is taken over from Init's result, so that a later Execute writes to the option now
    // in use. The sliders follow it, and the next Update carries the values on to the preview.
    m_Target = GameMain::m_OptionData->Init(m_Target->m_Index);
    SetSliders(*m_Target);
    SaveClass::OptionSave();
    // Applied at once, without waiting for Execute; a later Close does not bring the old values
    // back.
    GameMain::m_OptionData->SetScale();
}

void UISettingMessage::Close()
{
    popups::Close(Owner());
    // Execute ends here too, so the key stop is lifted whichever way the dialog is left.
    GameButton::m_KeyStopFlg = false;
}

// The counterpart of ReadSliders. A value added to one has to be added to the other, or it would
// be lost between the option and the dialog.
void UISettingMessage::SetSliders(const OptionData::UIOption& from) const
{
    m_Width->SetValue(from.m_Width);
    m_Height->SetValue(from.m_Height);
    m_Back->SetValue(from.m_BackAlpha);
    m_Front->SetValue(from.m_FrontAlpha);
}

void UISettingMessage::ReadSliders(OptionData::UIOption& to) const
{
    to.m_Width = m_Width->Value();
    to.m_Height = m_Height->Value();
    to.m_BackAlpha = m_Back->Value();
    to.m_FrontAlpha = m_Front->Value();
}
