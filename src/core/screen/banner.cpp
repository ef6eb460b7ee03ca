/*
 * Moves from not installed to running in Start, then follows the application's pauses; a pause
 * before Start is ignored.
 */
#include "core/screen/banner.h"

#include "engine/scene/registry.h"
#include "engine/scene/scene.h"

namespace {

const auto registered = Register<Banner>("Banner");

} // namespace

void Banner::Start()
{
    scene::Keep(Owner());
    m_state = State::Running;
}

void Banner::OnPause(bool paused)
{
    if (m_state != State::NotInstalled)
        m_state = paused ? State::Paused : State::Running;
}
