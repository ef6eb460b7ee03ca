#include "menus/widgets/hold_tooltip.h"

#include "engine/application.h"
#include "engine/scene/canvas.h"
#include "engine/scene/input.h"
#include "engine/scene/object.h"

namespace {

constexpr int kOverPopups = 9; // a canvas's order
constexpr float kFingerRoom = 12;

// On a canvas of its own, so that no list cuts it off and no later row covers it.
void FloatAbove(Object& tooltip, const Rect& row)
{
    tooltip.Add<Canvas>()->SetSortingOrder(kOverPopups);
    Placement placement = tooltip.GetPlacement();
    placement.pivot = {0.5f, 0};
    tooltip.SetPlacement(placement);
    tooltip.SetWorldPosition({0, row.Max().y + kFingerRoom});
}

} // namespace

void HoldTooltip::Update()
{
    if (!input::HeldOn(*Owner()) || !Clip::Admits(*Owner(), input::WorldPosition())) {
        m_FrameCnt = 0;
        Destroy(m_tooltip);
    } else if (++m_FrameCnt >= Application::TargetFrameRate() / 5 && !m_tooltip) {
        m_tooltip = Open();
        if (m_tooltip)
            FloatAbove(*m_tooltip, Owner()->WorldRect());
    }
}
