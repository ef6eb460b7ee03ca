#include "menus/widgets/list_tap.h"

#include "engine/application.h"
#include "engine/scene/canvas.h"
#include "engine/scene/input.h"
#include "engine/scene/object.h"

#include <utility>

void ListTap::Update()
{
    if (input::HeldOn(*Owner()))
        ++m_FrameCnt;
}

void ListTap::OnTap()
{
    const bool brief = std::exchange(m_FrameCnt, 0) < Application::TargetFrameRate() / 2;
    // An entry that has scrolled out of its list keeps its collider.
    if (brief && Clip::Admits(*Owner(), input::WorldPosition()))
        ButtonSelect();
}
