/*
 * Moves another object with the pointer: a press records the distance between the two, and each
 * drag keeps it, so the object doesn't jump to the pointer. The subclasses change only which
 * object Dragged picks, and an empty handle turns both events into no-ops.
 */
#include "play/hud/mouse_drag.h"

#include "core/game_main.h"
#include "core/option_data.h"
#include "engine/scene/input.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"

namespace {

// The picture of a handle, which shows only while the handle above it works.
class DragMark : public Component {
public:
    void Update() override { Owner()->Get<Image>()->SetEnabled(Owner()->GetAbove<MouseDrag>()->Enabled()); }
};

const auto handle = Register<MouseDrag>("MouseDrag");
const auto deepHandle = Register<MouseDragButton>("MouseDragButton");
const auto padHandle = Register<ControlMoveButton>("ControlMoveButton");
const auto mark = Register<DragMark>("DragMark");

} // namespace

void MouseDrag::OnPress()
{
    if (const Handle<Object> dragged = Dragged())
        offset = dragged->WorldPosition() - input::WorldPosition();
}

void MouseDrag::OnDrag()
{
    if (const Handle<Object> dragged = Dragged())
        dragged->SetWorldPosition(input::WorldPosition() + offset);
}

Handle<Object> MouseDrag::Dragged() const
{
    return Owner()->Parent();
}

Handle<Object> MouseDragButton::Dragged() const
{
    return Owner()->Parent()->Parent();
}

Handle<Object> ControlMoveButton::Dragged() const
{
    // The pad can be moved only while m_UIStop is set. It is looked up at each event, so a rebuilt
    // pad is found too.
    return GameMain::m_OptionData->m_UIStop ? GameMain::m_ControlPanel : nullptr;
}
