/*
 * A widget with one on/off state; SetOn invokes changed when the state differs, SetOnSilently does
 * not.
 */
#pragma once

#include "engine/scene/event.h"
#include "engine/ui/widget.h"

class Toggle : public Widget {
public:
    bool IsOn() const { return m_on; }
    void SetOn(bool on);
    void SetOnSilently(bool on);

    void Arrange() override;
    void Release(bool clicked) override;

    Handle<Object> mark; // shown while on
    Event changed;

private:
    bool m_on = false;
};
