/*
 * Turns a press on a list entry into a call of m_events, provided the press stays within the
 * limits on time and movement. Update counts the frames of the press in m_FrameCnt, which is above
 * 0 while a press is being followed, and WasTap judges it once the pointer is no longer held. The
 * image's colour follows the same counter.
 */
#include "menus/button_event.h"

#include "engine/scene/collider.h"
#include "engine/scene/input.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"

#include <cmath>

namespace {

const auto registered = Register<ButtonEvent>("ButtonEvent")
                            .Field("m_nButtonId", &ButtonEvent::m_nButtonId)
                            .Field("m_nSubInf", &ButtonEvent::m_nSubInf)
                            .Field("m_KeyDiv", &ButtonEvent::m_KeyDiv)
                            .Field("m_LimitFrame", &ButtonEvent::m_LimitFrame)
                            .Field("m_LimitMoveX", &ButtonEvent::m_LimitMoveX)
                            .Field("m_LimitMoveY", &ButtonEvent::m_LimitMoveY)
                            .Field("m_BaseColor", &ButtonEvent::m_BaseColor)
                            .Field("m_OnTouchColor", &ButtonEvent::m_OnTouchColor)
                            .Field("m_BaseCollider", &ButtonEvent::m_BaseCollider)
                            .Field("m_events", &ButtonEvent::m_events);

bool Within(float amount, int limit)
{
    return limit == 0 || std::abs(amount) <= static_cast<float>(limit);
}

} // namespace

void ButtonEvent::Start()
{
    Owner()->Get<Image>()->SetColor(m_BaseColor);
}

void ButtonEvent::Update()
{
    mousePos = input::ScreenPosition();
    worldMousePos = input::WorldPosition();

    if (m_FrameCnt > 0 && !input::Held()) {
        // Without the release itself, the press ended while the entry was hidden.
        if (input::Released() && WasTap())
            m_events.Invoke();
        m_FrameCnt = 0;
    }
    // A press has to begin on the entry, since only input::Pressed() can start the count. Dragging
    // off the entry stops the count but does not end the press.
    if (IsHeld()) {
        if (m_FrameCnt > 0) {
            ++m_FrameCnt;
        } else if (input::Pressed()) {
            startPos = mousePos;
            m_FrameCnt = 1;
        }
    }
    Owner()->Get<Image>()->SetColor(m_FrameCnt > 0 ? m_OnTouchColor : m_BaseColor);
}

bool ButtonEvent::WasTap() const
{
    // Only the points of press and release are compared. With the default limits, 15 frames and 15
    // pixels along each axis still pass; 16 of either do not.
    const Vec2 moved = mousePos - startPos;
    return Within(static_cast<float>(m_FrameCnt), m_LimitFrame) && Within(moved.x, m_LimitMoveX) &&
           Within(moved.y, m_LimitMoveY);
}

bool ButtonEvent::IsHeld() const
{
    return input::HeldOn(*Owner()) && (!m_BaseCollider || m_BaseCollider->Contains(worldMousePos));
}
