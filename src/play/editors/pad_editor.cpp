/*
 * Edits which control sits on each cell of the on-screen pad, and which template the pad follows.
 * The editor clones the stored controls at the start, and every change goes into those clones and
 * rebuilds the preview. A see-through second pad lies over the preview with a button on every
 * cell; a tap on one opens the list of controls for that cell. The choice comes back through
 * SetButton, which looks the editor up by name, so the editor must still be open. Only Execute
 * writes to the options and saves them.
 */
#include "play/editors/pad_editor.h"

#include "core/game_main.h"
#include "core/job.h"
#include "core/player_data.h"
#include "core/popups.h"
#include "core/save_class.h"
#include "core/text_edit.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/dropdown.h"
#include "menus/extra_button.h"
#include "play/editors/inert.h"

namespace {

using Control = OptionData::ControlOption;

const auto editor = Register<ControlSettingMessage>("ControlSettingMessage")
                        .Field("anchors", &ControlSettingMessage::anchors)
                        .Handler("Execute", &ControlSettingMessage::Execute)
                        .Handler("Close", &ControlSettingMessage::Close)
                        .Handler("InitUI", &ControlSettingMessage::InitUI)
                        .Handler("ValueChange", &ControlSettingMessage::ValueChange);
const auto chooser = Register<ControlButtonSettingMessage>("ControlButtonSettingMessage")
                         .Field("m_ScrollPanel", &ControlButtonSettingMessage::m_ScrollPanel)
                         .Handler("Execute", &ControlButtonSettingMessage::Execute)
                         .Handler("Close", &ControlButtonSettingMessage::Close);
const auto buttons = Register<ExtraButton>("ExtraButton")
                         .Handler("ControlSettingOpen", &ExtraButton::ControlSettingOpen)
                         .Handler("ControlButtonSettingOpen", &ExtraButton::ControlButtonSettingOpen)
                         .Handler("ControlSelectButton", &ExtraButton::ControlSelectButton);

// In the order of the drop-down.
const List<int> kAnchors{5, 4, 6, 1, 2, 3, 7, 8, 9};
constexpr Vec2 kPreviewPosition{8, -50};

List<ControlButtonSettingMessage::ControlSelect> ControlsOnOffer()
{
    List<ControlButtonSettingMessage::ControlSelect> controls{
        {Control::C_BUTTON_ATTACK, "攻撃"},
        {Control::C_BUTTON_DIR_STOP, "向き変更（選択）"},
        {Control::C_BUTTON_CHANGE_DIR_R, "向き変更（右回り）"},
        {Control::C_BUTTON_CHANGE_DIR_L, "向き変更（左回り）"},
        {Control::C_BUTTON_CHANGE_SPEED, "ゲームスピード変更"},
        {Control::C_BUTTON_AUTO_MOVE, "オート移動"},
        {Control::C_BUTTON_MAP_DISP, "ミニマップ表示変更"},
        {Control::C_BUTTON_SKILL_DISP, "スキル表示変更"},
        {Control::C_BUTTON_FOOT_DISP, "足元コマンド表示変更"},
        {Control::C_BUTTON_FRIEND_DISP, "味方表示変更"},
        {Control::C_BUTTON_SHOT, "矢・弾使用"},
        {Control::C_BUTTON_CONTROL_MOVE, "コントロール移動"},
        {Control::C_BUTTON_CARD_DISP, "カード表示変更"},
    };
    // The card entry is taken off by its position, so it has to stay the last one in the list
    // above.
    if (!PlayerData::IsJobSelectable(Job::C_BTN_JOB_DUEL))
        controls.RemoveAt(controls.Count() - 1); // the card strip is offered once the duellist's line is open
    return controls;
}

} // namespace

void ExtraButton::ControlSettingOpen()
{
    popups::OpenMessage("ControlSettingMessage");
}

void ExtraButton::ControlButtonSettingOpen()
{
    // The tapped button's id is the cell number. It has to be set before the list's Start runs,
    // which copies it into every entry.
    popups::OpenMessage("ControlButtonSettingMessage")->Get<ControlButtonSettingMessage>()->m_ControlNo = m_nButtonId;
}

void ExtraButton::ControlSelectButton()
{
    // The entry carries both halves of the choice: m_nSubInf is the cell and m_nButtonId the
    // control. ControlButtonSettingMessage::Start fills them in.
    ControlButtonSettingMessage::SetButton(m_nSubInf, m_nButtonId);
}

void ControlSettingMessage::Start()
{
    // Clones keep the edits away from the stored controls until Execute. An empty cell is added as
    // null, not skipped, because the position in the array is the cell number.
    for (const Ref<Control>& control : GameMain::m_OptionData->m_ControlButtons)
        m_OptionArray.Add(control ? control->Clone() : nullptr);
    for (int cell = 0; cell < OptionData::C_CONTROL_BUTTON_NUM; ++cell)
        m_MaskArray.Add(MakeRef<Control>(cell, Control::C_BUTTON_CONTROL_SETTING));
    m_ControlNo = GameMain::m_OptionData->m_ControlCenterNo;
    // Turns the template number into its place in the drop-down: template 4 is found at index 1. A
    // number that is not in the list gives -1, which is raised to 0, the first entry.
    anchors->SetValue(std::max(kAnchors.IndexOf(m_ControlNo), 0));
    BuildPreview();
}

// Builds both pads anew from the current arrays and template, so it must be called after each
// change to either. The lower pad shows the layout at full strength, the upper one the buttons for
// choosing a cell at 0.2.
void ControlSettingMessage::BuildPreview()
{
    // Takes the handle by reference: the old pad is destroyed and the member then points at the
    // new one.
    const auto rebuild = [&](Handle<Object>& pad, const List<Ref<Control>>& cells, float alpha, const char* name) {
        Destroy(pad);
        pad = OptionData::CreateControlPanel(m_ControlNo, cells, alpha);
        pad->SetName(name);
        pad->SetParent(Owner()->Find("Preview/Panel"));
        pad->SetScale({1, 1});
        pad->SetLocalPosition(kPreviewPosition);
        // The preview is made of real pad controls, which would otherwise act when tapped.
        MakeInert(pad);
    };
    rebuild(m_ControlPanel, m_OptionArray, 1, "ControlPanel_Temp");
    rebuild(m_ControlPanel_Mask, m_MaskArray, 0.2f, "ControlPanel_Mask");

    // Of the upper pad only the cells' buttons show, and only they answer.
    for (const Handle<Object>& part : m_ControlPanel_Mask->Find("ButtonPanel")->Children()) {
        // A part counts as a cell if one of its children carries an ExtraButton; other parts of
        // the upper pad are hidden.
        const Handle<Object> button =
            part->Children().FindIf([](const Handle<Object>& child) { return bool(child->Get<ExtraButton>()); });
        part->SetActive(button != nullptr);
        // MakeInert has just switched this Widget off with the rest, so it is turned on again for
        // the cells' buttons.
        if (button)
            button->Get<Widget>()->SetEnabled(true);
    }
}

void ControlSettingMessage::ValueChange()
{
    // The drop-down gives a position, not a template number: position 2 stands for template 6. The
    // controls on the cells are kept.
    m_ControlNo = kAnchors[anchors->Value()];
    BuildPreview();
}

void ControlSettingMessage::InitUI()
{
    // Loads the default controls for the template now chosen in the editor, which may differ from
    // the stored one. Only the working copy changes, so closing without Execute still discards it.
    m_OptionArray = OptionData::GetControlInitArray(m_ControlNo);
    BuildPreview();
}

void ControlSettingMessage::Execute()
{
    GameMain::m_OptionData->m_ControlButtons = m_OptionArray;
    GameMain::m_OptionData->m_ControlCenterNo = m_ControlNo;
    SaveClass::OptionSave();
    // The live pad is rebuilt only if the dungeon display exists; elsewhere the options are just
    // saved.
    if (GameMain::m_GameDispObject)
        GameMain::ExecOption();
    Close();
}

void ControlSettingMessage::Close()
{
    popups::CloseAndRelease(Owner());
}

void ControlButtonSettingMessage::Start()
{
    m_ConrolSelectArray = ControlsOnOffer();
    for (const ControlSelect& control : m_ConrolSelectArray) {
        const Handle<Object> entry = Instantiate("Prefab/Button/ControlSelectButton", m_ScrollPanel,
                                                 "ControlSelect_" + std::to_string(control.m_no));
        // ControlSelectButton reads these two numbers back when the entry is tapped.
        entry->Get<ExtraButton>()->m_nButtonId = control.m_no;
        entry->Get<ExtraButton>()->m_nSubInf = m_ControlNo;
        TextEdit::SetGuiText(entry, "Name", control.m_name);

        const Handle<Object> picture = control.m_opt->CreateObject();
        picture->SetParent(entry->Find("Panel"));
        // The picture is a working control too; made inert, it leaves the tap to the entry.
        MakeInert(picture);
    }
}

void ControlButtonSettingMessage::Execute()
{
    // Clearing a cell takes the same path as filling it, with kNoControl as the type.
    SetButton(m_ControlNo, kNoControl);
}

void ControlButtonSettingMessage::Close()
{
    Destroy(Owner());
}

void ControlButtonSettingMessage::SetButton(int no, int type)
{
    // Static, because the tapped entry knows only its two numbers; the editor is therefore found
    // by name in the scene.
    ControlSettingMessage& pad = *scene::Require("ControlSettingMessage")->Get<ControlSettingMessage>();
    // Replaces whatever the cell held. With no 3 and type -1, cell 3 becomes null, which is how an
    // empty cell is kept.
    pad.m_OptionArray[no] = type == kNoControl ? nullptr : MakeRef<Control>(no, type);
    pad.BuildPreview();
    Destroy(scene::Find("ControlButtonSettingMessage"));
}
