/*
 * Supplies the default options: the panels on the screen and the buttons on the control pad. The
 * constructor calls UIInitialize, which builds each panel through Init from a table and then fills
 * the pad for the default layout. A panel is reachable both through its named member and through
 * m_UIOptionArray, and both refer to one object. The pad has a fixed number of cells, and those
 * without a button stay null.
 */
#include "core/option_data.h"

#include <array>

namespace {

using Control = OptionData::ControlOption;
using Panel = OptionData::UIOption;

// `field` names the OptionData member that a row fills, which lets one table serve all the panels.
// `scale` becomes both width and height.
struct PanelDefault {
    Ref<Panel> OptionData::*field;
    const char* name;
    Vec2 position;
    bool shown;
    float scale;
    float backAlpha;
    float frontAlpha;
};

// By C_OPT_*. The ally list hangs from the top between the floor number and the menu button, clear of the map
// in the top left and of the skill panel on the right.
constexpr PanelDefault kPanelDefaults[OptionData::kPanelCount] = {
    {&OptionData::m_UI_Control, "コントロールパネル", {100, -390}, true, 1.5f, 0.35f, 1},
    {&OptionData::m_UI_Message, "メッセージログ", {-114, -215}, true, 1, 0.4f, 1},
    {&OptionData::m_UI_Skill, "スキルパネル", {160, 95}, false, 1, 0.35f, 1},
    {&OptionData::m_UI_Map, "地図パネル", {0, 0}, true, 1, 0.01f, 0.7f},
    {&OptionData::m_UI_Foot, "足元コマンド", {-150, 35}, false, 1, 0.7f, 1},
    {&OptionData::m_UI_Friend, "味方パネル", {0, 205}, false, 1, 0.4f, 1},
    {&OptionData::m_UI_Card, "カードパネル", {-140, 0}, true, 1, 0.4f, 0.7f},
};

struct PadCell {
    int index;
    int button;
};

// Every numbered layout has the same buttons; `cells` says where.
List<PadCell> UsualButtonsAt(std::array<int, 7> cells)
{
    // The position in `cells` decides the button, not its size: {1, 2, 3, 4, 6, 8, 10} of layout 4
    // puts the map button in cell 3 and the shot button in cell 10.
    return {{cells[0], Control::C_BUTTON_DIR_STOP},  {cells[1], Control::C_BUTTON_SKILL_DISP},
            {cells[2], Control::C_BUTTON_MAP_DISP},  {cells[3], Control::C_BUTTON_AUTO_MOVE},
            {cells[4], Control::C_BUTTON_FOOT_DISP}, {cells[5], Control::C_BUTTON_CHANGE_SPEED},
            {cells[6], Control::C_BUTTON_SHOT}};
}

// All but the attack button, which is always in cell 0.
List<PadCell> DefaultCells(int layout)
{
    // These cell numbers index the pad directly, so they must stay below C_CONTROL_BUTTON_NUM; 16
    // is the highest in use. Cell 0 would replace the attack button.
    switch (layout) {
    case 1:
    case 2: return UsualButtonsAt({1, 3, 5, 7, 8, 9, 10});
    case 3: return UsualButtonsAt({2, 4, 6, 8, 9, 10, 11});
    case 4: return UsualButtonsAt({1, 2, 3, 4, 6, 8, 10});
    case 5: {
        List<PadCell> cells = UsualButtonsAt({1, 2, 3, 4, 7, 9, 11});
        // Cell 5 is the gap that the seven usual buttons leave in this layout.
        cells.Add({5, Control::C_BUTTON_CONTROL_MOVE});
        return cells;
    }
    case 6: return UsualButtonsAt({2, 3, 4, 5, 7, 9, 11});
    case 7:
    case 8: return UsualButtonsAt({6, 7, 8, 9, 11, 13, 15});
    case 9: return UsualButtonsAt({7, 8, 9, 10, 12, 14, 16});
    // Any number without a case lands here and gets six buttons, with no direction stop, auto-move
    // or speed button among them.
    default:
        return {{2, Control::C_BUTTON_SKILL_DISP},   {3, Control::C_BUTTON_MAP_DISP},
                {4, Control::C_BUTTON_CHANGE_DIR_R}, {6, Control::C_BUTTON_FOOT_DISP},
                {8, Control::C_BUTTON_FRIEND_DISP},  {10, Control::C_BUTTON_SHOT}};
    }
}

} // namespace

OptionData::UIOption::UIOption(int index, float posX, float posY, std::string name, bool disp, float width,
                               float height, float backAlpha, float frontAlpha)
    : m_Index(index), m_PosX(posX), m_PosY(posY), m_Name(std::move(name)), m_DispFlag(disp), m_Width(width),
      m_Height(height), m_BackAlpha(backAlpha), m_FrontAlpha(frontAlpha)
{
}

void OptionData::UIOption::SetPos(Vec2 position)
{
    m_PosX = position.x;
    m_PosY = position.y;
}

OptionData::ControlOption::ControlOption(int no, int button, std::string ImagePath, float width, float height,
                                         float backalpha, float frontalpha)
    : m_no(no), m_button(button), m_ImagePath(std::move(ImagePath)), m_Width(width), m_Height(height),
      m_BackAlpha(backalpha), m_FrontAlpha(frontalpha)
{
}

OptionData::OptionData()
{
    UIInitialize();
}

void OptionData::UIInitialize()
{
    // Emptied first, so that calling this again leaves exactly kPanelCount panels, each at the
    // position of its own index.
    m_UIOptionArray.Clear();
    for (int index = 0; index < kPanelCount; ++index)
        m_UIOptionArray.Add(Init(index));
    m_ControlCenterNo = kDefaultPadLayout;
    m_ControlButtons = GetControlInitArray(kDefaultPadLayout);
}

Ref<Panel> OptionData::Init(int index)
{
    if (index < 0 || index >= kPanelCount)
        return nullptr;
    const PanelDefault& d = kPanelDefaults[index];
    // The assignment also yields the return value, so the member and the caller share the new
    // panel. Init does not touch m_UIOptionArray; a caller that renews a single panel has to put
    // it into the list itself.
    return this->*d.field = MakeRef<Panel>(index, d.position.x, d.position.y, d.name, d.shown, d.scale, d.scale,
                                           d.backAlpha, d.frontAlpha);
}

Array<Ref<Control>> OptionData::GetControlInitArray(int no)
{
    // Makes a new pad and changes no member, so the caller has to store the layout number along
    // with it.
    Array<Ref<Control>> pad(C_CONTROL_BUTTON_NUM);
    pad[0] = MakeRef<Control>(0, Control::C_BUTTON_ATTACK);
    for (const PadCell& cell : DefaultCells(no))
        pad[cell.index] = MakeRef<Control>(2, cell.button);
    return pad;
}
