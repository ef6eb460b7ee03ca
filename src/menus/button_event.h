#pragma once

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

class BoxCollider;

// The tap of an entry in a scrolling list: a short press on its collider that hardly moves.
class ButtonEvent : public Component {
public:
    void Start() override;
    void Update() override;

    // Free for the handlers' use.
    int m_nButtonId = 0;
    int m_nSubInf = 0;
    int m_KeyDiv = 0;

    int m_FrameCnt = 0; // of the current press; 0 without one

    // 0 is no limit. Distances are screen pixels.
    int m_LimitFrame = 15;
    int m_LimitMoveX = 15;
    int m_LimitMoveY = 15;

    Color m_BaseColor = kWhite;
    Color m_OnTouchColor = Color::Grey(200 / 255.0f);
    Handle<BoxCollider> m_BaseCollider; // the list's visible area; presses outside it do not count
    Event m_events;

    Vec2 mousePos;
    Vec2 worldMousePos;
    Vec2 startPos;

private:
    bool WasTap() const;
    bool IsHeld() const;
};
