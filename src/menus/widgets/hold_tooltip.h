#pragma once

#include "engine/scene/component.h"

// Base of tooltips that show while their object's collider is held.
class HoldTooltip : public Component {
public:
    void Update() override;

    int m_FrameCnt = 0; // of the current press

protected:
    // Makes the tooltip, as a child; empty when there is nothing to tell.
    virtual Handle<Object> Open() = 0;

private:
    Handle<Object> m_tooltip;
};
