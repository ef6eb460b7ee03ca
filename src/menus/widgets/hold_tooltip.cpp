#include "menus/widgets/hold_tooltip.h"

#include "engine/application.h"
#include "engine/scene/canvas.h"
#include "engine/scene/input.h"
#include "engine/scene/object.h"

void HoldTooltip::Update()
{
    if (!input::HeldOn(*Owner()) || !Clip::Admits(*Owner(), input::WorldPosition())) {
        m_FrameCnt = 0;
        Destroy(m_tooltip);
    } else if (++m_FrameCnt >= Application::TargetFrameRate() / 5 && !m_tooltip) {
        m_tooltip = Open();
    }
}
