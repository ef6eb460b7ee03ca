// The screen on which the HUD's panels are dragged into place: a lifeless copy of the HUD.

#include "play/editors/move_screen.h"

#include "core/game_main.h"
#include "core/job.h"
#include "core/player_data.h"
#include "core/save_class.h"
#include "core/text_edit.h"
#include "engine/scene/canvas.h"
#include "engine/scene/collider.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "menus/extra_button.h"
#include "play/editors/hud_panels.h"
#include "play/editors/inert.h"

namespace {

constexpr int kSortingOrder = 6;
// UIMove gives the copy this name and Cancel finds it by the same name.
constexpr const char* kCanvasName = "ControlMoveCanvas";

// Gives the panel a named handle as large as itself.
void Cover(Handle<Object> panel, std::string_view title)
{
    const Handle<Object> handle = panel->Find("Panel");
    // The handle becomes the last of the panel's children, and whatever it held is cleared away so
    // that it carries the cover alone.
    handle->SetSiblingIndex(panel->ChildCount());
    DestroyChildren(handle);
    const Handle<Object> cover = Instantiate("Prefab/Menu/Other/MoveCover", handle, "Cover");
    // The handle may be scaled apart from its panel, as the pad's is.
    const float handleScale = handle->WorldRect().width / handle->Size().x;
    // The cover is a child of the handle and is scaled along with it, so the handle's scale is
    // divided out first. For a panel 300 wide in the world and a handle scale of 1.5, the cover
    // gets 200, which shows as 300.
    cover->SetSize(panel->WorldRect().Size() * (1 / handleScale));
    cover->SetWorldPosition(panel->WorldRect().Centre());
    TextEdit::SetGuiText(cover, "Title", title);
}

// Runs the open move screen and sits on its row of buttons. UIMove must set m_Parent before Start
// runs, because every copy is looked up beneath it.
class ControlMoveMessage : public Component {
public:
    void Start() override
    {
        const Handle<Object> stage = m_Parent->Find("ControlMaskPanel");
        stage->Get<Image>()->SetColor(kBlack);
        // These two are added after MakeInert has been over the copy, so they stay enabled while
        // the copied components are off.
        stage->Add<Widget>();
        stage->Add<BoxCollider>();
        DestroyChildren(stage->Find("FriendDisp/CellPanel"));
        using O = OptionData;
        // Looked up once and kept, because Reverse hands the copies over by name. The minimap is
        // not among them.
        for (auto [field, index] : {std::pair{&m_Control, O::C_OPT_CONTROL},
                                    {&m_Log, O::C_OPT_MESSAGE},
                                    {&m_Skill, O::C_OPT_SKILL},
                                    {&m_Friend, O::C_OPT_FRIEND},
                                    {&m_Foot, O::C_OPT_FOOT},
                                    {&m_Card, O::C_OPT_CARD}})
            *field = Copy(index);

        ForEachPanel([](const HudPanel& panel, Handle<Object> copy) {
            const bool cards = panel.option == &OptionData::m_UI_Card;
            // Every copy is shown, even one whose live panel is toggled off, so that it can be
            // placed too. The card strip alone depends on the duellist's job being selectable.
            copy->SetActive(!cards || PlayerData::IsJobSelectable(Job::C_BTN_JOB_DUEL));
            Cover(copy, ((*GameMain::m_OptionData).*panel.option)->m_Name);
        });
    }

    void Execute()
    {
        // The places must be read off the copies before Close destroys them. ExecOption then
        // carries the stored places over to the live HUD.
        ForEachPanel([](const HudPanel& panel, Handle<Object> copy) { panel.StorePosition(*copy); });
        SaveClass::OptionSave();
        GameMain::ExecOption();
        Close();
    }

    // Back to the stored places.
    void Reverse()
    {
        // Applies the stored options to the copies and leaves the screen open; nothing is saved.
        // The minimap has no copy here, so its live panel fills that argument.
        GameMain::m_OptionData->ExecOption(false, m_Control, m_Log, m_Skill, GameMain::m_MapPanel, m_Friend, m_Foot,
                                           m_Card);
    }

    // The buttons hang on the canvas too, so this component goes with it.
    void Close() { Destroy(m_Parent); }

    Handle<Object> m_Parent; // the copy of the HUD's canvas
    // The copies of the panels on it.
    Handle<Object> m_Control, m_Log, m_Skill, m_Friend, m_Foot, m_Card;

private:
    // Empty for the minimap, which has a canvas of its own.
    Handle<Object> Copy(int index) const { return m_Parent->Find(HudPanel::All()[index].name); }

    template <class Visit> void ForEachPanel(Visit visit) const
    {
        // The index serves both as the option's number and as the row in HudPanel::All(). A panel
        // without a copy on this canvas is skipped.
        for (int index = 0; index < OptionData::kPanelCount; ++index)
            if (const Handle<Object> copy = Copy(index))
                visit(HudPanel::All()[index], copy);
    }
};

const auto screen = Register<ControlMoveMessage>("ControlMoveMessage")
                        .Handler("Execute", &ControlMoveMessage::Execute)
                        .Handler("Reverse", &ControlMoveMessage::Reverse)
                        .Handler("Close", &ControlMoveMessage::Close);
const auto opener = Register<ExtraButton>("ExtraButton").Handler("UIMove", &ExtraButton::UIMove);

} // namespace

void ExtraButton::UIMove()
{
    if (!GameMain::m_GameDispObject) // in town the HUD has not followed the other editors
        GameMain::ExecOption();

    const Handle<Object> canvas = GameMain::m_ControlCanvas->Clone();
    // Comes before the copy is activated, so that none of its controls can act, and before
    // MoveButtons is added, so that those buttons do work.
    MakeInert(canvas);
    canvas->SetName(kCanvasName);
    canvas->Get<Canvas>()->SetSortingOrder(kSortingOrder);
    canvas->SetParent(scene::Require("MenuBase"));
    canvas->SetActive(true);
    Instantiate("Prefab/Menu/Other/MoveButtons", canvas, "MoveButtons")->Get<ControlMoveMessage>()->m_Parent = canvas;
}

void move_screen::Cancel()
{
    // Destroys the copy without storing any places, so the options keep what they had.
    Destroy(scene::Find(kCanvasName));
}
