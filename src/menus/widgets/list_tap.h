#pragma once

#include "engine/scene/component.h"

// Base of list entries that take a press of under half a second on their collider for a tap.
class ListTap : public Component {
public:
    void Update() override;
    void OnPress() override { m_FrameCnt = 0; }
    void OnTap() override;

    virtual void ButtonSelect() = 0;

    int m_FrameCnt = 0; // of the current press
};
