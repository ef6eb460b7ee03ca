/*
 * Applies the display options to the dungeon panels and builds the control pad. ExecOption sets
 * visibility if asked, then size and transparency, then position. The SetScale functions share one
 * scheme: the back alpha goes to panels and buttons, the front alpha to the texts and icons on
 * them. Children are found by name or path, so renaming one in a prefab means changing it here as
 * well.
 */
#include "core/option_data.h"

#include "actions/skill_data.h"
#include "core/game_main.h"
#include "core/job.h"
#include "core/player_data.h"
#include "engine/resources/audio_source.h"
#include "engine/resources/template.h"
#include "engine/scene/collider.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/extra_button.h"
#include "play/game_button.h"
#include "play/hud/mouse_drag.h"
#include "units/unit_data.h"

#include <fmt/format.h>

namespace {

// Pad prefabs are numbered from 1 up to and including this value.
constexpr int kPadLayoutCount = 9;

// Searches direct children only, so an object of the same name deeper down is not considered.
Handle<Object> ChildNamed(Handle<Object> parent, std::string_view name)
{
    return parent->Children().FindIf([name](const Handle<Object>& child) { return child->Name() == name; });
}

// A panel is dragged by its child "Panel".
void AllowDragging(Handle<Object> panel, bool allowed)
{
    const Handle<Object> grip = ChildNamed(panel, "Panel");
    // The drag component and the collider are switched together, so a locked panel has neither
    // active.
    grip->Get<MouseDrag>()->SetEnabled(allowed);
    grip->Get<BoxCollider>()->SetEnabled(allowed);
}

void FadeImage(Handle<Object> object, float alpha)
{
    OptionData::ImageColorChange(object->Get<Image>(), alpha);
}

void FadeText(Handle<Object> object, float alpha)
{
    OptionData::TextColorChange(object->Get<Text>(), alpha);
}

// Both conditions are needed: the duel job must be selectable and the player's unit must have the
// deck skill.
bool PlaysCards()
{
    return PlayerData::IsJobSelectable(Job::C_BTN_JOB_DUEL) &&
           GameMain::PlayerUnit()->m_arrSkillNo.Contains(SkillData::C_NO_DECK);
}

} // namespace

void OptionData::ExecOption(bool dispChange, Handle<Object> control, Handle<Object> log, Handle<Object> skill,
                            Handle<Object> map, Handle<Object> friends, Handle<Object> foot, Handle<Object> card) const
{
    // When this is false the panels keep their present visibility, but size, transparency and
    // position are still applied.
    if (dispChange)
        SetUIDisp(control, log, skill, map, friends, foot, card);
    // This works on the panels stored in GameMain and not on the handles passed in, which serve
    // only visibility and position.
    SetScale();
    SetUIPos(control, log, skill, map, friends, foot, card);
}

// The pad is never hidden.
void OptionData::SetUIDisp(Handle<Object> /*control*/, Handle<Object> log, Handle<Object> skill, Handle<Object> map,
                           Handle<Object> friends, Handle<Object> foot, Handle<Object> card) const
{
    // The C_OPT constants are indexes into m_UIOptionArray, so its order must match them.
    const auto shown = [this](int panel) { return m_UIOptionArray[panel]->m_DispFlag; };
    log->SetActive(shown(C_OPT_MESSAGE));
    skill->SetActive(shown(C_OPT_SKILL));
    // The map is the one panel that may be null here; the others are used unchecked.
    if (map)
        map->SetActive(shown(C_OPT_MAP));
    foot->SetActive(shown(C_OPT_FOOT));
    friends->SetActive(shown(C_OPT_FRIEND));
    // The option alone is not enough: the card panel stays hidden for a player who does not play
    // cards.
    card->SetActive(shown(C_OPT_CARD) && PlaysCards());
}

// The map is never moved.
void OptionData::SetUIPos(Handle<Object> control, Handle<Object> log, Handle<Object> skill, Handle<Object> /*map*/,
                          Handle<Object> friends, Handle<Object> foot, Handle<Object> card) const
{
    // The stored position does not include kPadRaise. A stored (10, 20) puts the pad at (10, 20 +
    // kPadRaise).
    control->SetLocalPosition(m_UI_Control->GetPos() + Vec2{0, kPadRaise});
    log->SetLocalPosition(m_UI_Message->GetPos());
    skill->SetLocalPosition(m_UI_Skill->GetPos());
    foot->SetLocalPosition(m_UI_Foot->GetPos());
    friends->SetLocalPosition(m_UI_Friend->GetPos());
    card->SetLocalPosition(m_UI_Card->GetPos());
}

void OptionData::SetScale() const
{
    SetScale_ControlPanel(GameMain::m_ControlPanel);
    SetScale_Message(GameMain::m_MessageLogPanel);
    SetScale_Skill(GameMain::m_DSkillPanel);
    SetScale_Map(GameMain::m_MapPanel);
    SetScale_Foot(GameMain::m_FootCommand);
    SetScale_Friend(GameMain::m_FriendPanel);
    SetScale_Card(GameMain::m_CardPanel);
}

void OptionData::SetScale_ControlPanel(Handle<Object> go) const
{
    // Dragging is on while m_UIStop is true, here and for the other panels that can be dragged.
    AllowDragging(go, m_UIStop);
    ObjectScaleChange(go, *m_UI_Control);
    // These are the eight outer cells; the middle one is not touched.
    for (const char* direction : {"LU", "CU", "RU", "LC", "RC", "LD", "CD", "RD"})
        ImageButton(go, fmt::format("ButtonPanel/{}Button", direction));
}

void OptionData::SetScale_Message(Handle<Object> go) const
{
    AllowDragging(go, m_UIStop);
    ObjectScaleChange(go, *m_UI_Message);
    // The panel's own image is the background, and the log text is a separate object below it.
    FadeImage(go, m_UI_Message->m_BackAlpha);
    FadeText(go->Find("MessageLog/MessageLogText"), m_UI_Message->m_FrontAlpha);
}

void OptionData::SetScale_Skill(Handle<Object> go) const
{
    AllowDragging(go, m_UIStop);
    ObjectScaleChange(go, *m_UI_Skill);
    // A passive skill has no button.
    for (const int skillId : GameMain::PlayerUnit()->m_arrSkillNo) {
        // The button's name holds the skill id, so whatever creates the skill panel must use the
        // same pattern.
        const Handle<Object> button =
            go->Find(fmt::format("ScrollView/Viewport/Content/DungeonSkillButton_{}", skillId));
        if (!button)
            continue;
        FadeImage(button, m_UI_Skill->m_BackAlpha);
        // A button without a key still gets the back alpha, but its icon keeps the alpha it has.
        if (button->Get<GameButton>()->m_KeyNo != GameButton::kNoKey)
            FadeImage(button->Find("Image"), m_UI_Skill->m_FrontAlpha);
    }
}

// The map panel may be missing, and then nothing happens. Cell colours are compared with alpha
// forced to 1, so black is recognised whatever transparency a cell has. Black cells are skipped
// and keep their alpha.
void OptionData::SetScale_Map(Handle<Object> go) const
{
    if (!go)
        return;
    ObjectScaleChange(go, *m_UI_Map);
    FadeImage(go, m_UI_Map->m_BackAlpha);
    // A black cell has not been revealed yet.
    for (const Handle<Object>& cell : go->Children())
        if (const Handle<Image> image = cell->Get<Image>(); image && image->GetColor().WithAlpha(1) != kBlack)
            ImageColorChange(image, m_UI_Map->m_FrontAlpha);
}

void OptionData::SetScale_Foot(Handle<Object> go) const
{
    AllowDragging(go, m_UIStop);
    ObjectScaleChange(go, *m_UI_Foot);
    for (const char* name : {"GetButton", "UseButton", "ThrowButton", "DetailButton"}) {
        const Handle<Object> button = go->Find(name);
        // The back alpha goes into the button's normal tint and not into its image, as it does for
        // the pad and friend buttons.
        ButtonAlphaBlockChange(button->Get<Button>(), m_UI_Foot->m_BackAlpha);
        FadeText(button->Find("Text"), m_UI_Foot->m_FrontAlpha);
    }
}

void OptionData::SetScale_Friend(Handle<Object> go) const
{
    AllowDragging(go, m_UIStop);
    ObjectScaleChange(go, *m_UI_Friend);
    // The cells are visited as children and not by name, so their number may vary.
    TextButtonSetting(go->Find("CellPanel"), *m_UI_Friend);
}

void OptionData::SetScale_Card(Handle<Object> go) const
{
    AllowDragging(go, m_UIStop);
    ObjectScaleChange(go, *m_UI_Card);
    const Handle<Object> hand = go->Find("HandCardPanel");
    FadeImage(hand, m_UI_Card->m_BackAlpha);
    // This reaches just the cards that are in the hand at the time of the call.
    for (const Handle<Object>& card : hand->Children())
        FadeImage(card->Find("Image"), m_UI_Card->m_FrontAlpha);
}

void OptionData::ObjectScaleChange(Handle<Object> go, const UIOption& uo)
{
    go->SetScale({uo.m_Width, uo.m_Height});
}

void OptionData::ImageColorChange(Handle<Image> image, float alpha)
{
    image->SetAlpha(alpha);
}

void OptionData::TextColorChange(Handle<Text> text, float alpha)
{
    text->SetAlpha(alpha);
}

void OptionData::ButtonAlphaBlockChange(Handle<Button> button, float alpha)
{
    // Only the alpha is replaced; the tint keeps its red, green and blue.
    button->SetNormalTint(button->NormalTint().WithAlpha(alpha));
}

void OptionData::ImageButton(Handle<Object> go, const std::string& strName) const
{
    const Handle<Object> button = go->Find(strName);
    ButtonAlphaBlockChange(button->Get<Button>(), m_UI_Control->m_BackAlpha);
    FadeImage(button->Find("Image"), m_UI_Control->m_FrontAlpha);
}

void OptionData::TextButtonSetting(Handle<Object> go, const UIOption& uio)
{
    for (const Handle<Object>& child : go->Children()) {
        const Handle<Button> button = child->Get<Button>();
        // Children that are not buttons are skipped along with their labels.
        if (!button)
            continue;
        ButtonAlphaBlockChange(button, uio.m_BackAlpha);
        for (const Handle<Object>& label : child->Children())
            if (const Handle<Text> text = label->Get<Text>())
                TextColorChange(text, uio.m_FrontAlpha);
    }
}

void OptionData::SetSoundVolume() const
{
    // GameMain::Update calls this every frame, so a volume is set only when it differs from the
    // option.
    if (GameMain::m_BgmSource->Volume() != m_BGM_Volume)
        GameMain::m_BgmSource->SetVolume(m_BGM_Volume);
    if (GameMain::m_SeSource->Volume() != m_SE_Volume)
        GameMain::m_SeSource->SetVolume(m_SE_Volume);
}

Handle<Object> OptionData::CreateControlPanel(int control_no, const List<Ref<ControlOption>>& options, float backAlpha)
{
    // A number outside the range falls back to the default layout: 9 is accepted, while 0 and 10
    // are not.
    const int layout = control_no >= 1 && control_no <= kPadLayoutCount ? control_no : kDefaultPadLayout;
    const Handle<Object> pad = Instantiate(fmt::format("Prefab/DungeonUI/ControlPanel/ControlPanel_{}", layout));
    const Handle<Object> cells = pad->Find("ButtonPanel");
    for (int i = 0; i < options.Count(); ++i) {
        // The position in the list picks the anchor: options[3] goes to "b3". The layout must
        // therefore have an anchor for each entry, including null ones.
        const Handle<Object> anchor = ChildNamed(cells, fmt::format("b{}", i));
        // A null entry leaves its cell without a button, but the cell is faded like the rest.
        if (options[i])
            options[i]->CreateObject()->SetParent(anchor);
        FadeImage(anchor, backAlpha);
    }
    return pad;
}

// Null means the value has no button. A new kind of button needs a case here and a prefab of the
// same name in the folder CreateObject reads.
const char* OptionData::ControlOption::TemplateName() const
{
    switch (m_button) {
    case C_BUTTON_CONTROL_SETTING: return "ControlButtonSettingButton";
    case C_BUTTON_ATTACK: return "AttackButton";
    case C_BUTTON_CHANGE_DIR_R: return "DirectionButton_Right";
    case C_BUTTON_CHANGE_SPEED: return "SpeedButton";
    case C_BUTTON_AUTO_MOVE: return "AutoMoveButton";
    case C_BUTTON_MAP_DISP: return "MapButton";
    case C_BUTTON_SKILL_DISP: return "SkillButton";
    case C_BUTTON_FOOT_DISP: return "FootButton";
    case C_BUTTON_FRIEND_DISP: return "FriendButton";
    case C_BUTTON_SHOT: return "ShotButton";
    case C_BUTTON_CARD_DISP: return "CardDispButton";
    case C_BUTTON_CHANGE_DIR_L: return "DirectionButton_Left";
    case C_BUTTON_DIR_STOP: return "DirectionStopButton";
    case C_BUTTON_CONTROL_MOVE: return "ControlMoveButton";
    default: return nullptr;
    }
}

Handle<Object> OptionData::ControlOption::CreateObject() const
{
    const char* name = TemplateName();
    // Checked before anything is instantiated, so an unknown button leaves no object behind.
    if (!name)
        throw std::out_of_range(fmt::format("the pad has no button {}", m_button));

    const Handle<Object> button = Instantiate(fmt::format("Prefab/DungeonUI/Conponent/{}", name));
    // Only the setting button uses m_no; it tells several buttons of this kind apart by their id.
    if (m_button == C_BUTTON_CONTROL_SETTING)
        button->Get<ExtraButton>()->m_nButtonId = m_no;
    return button;
}
