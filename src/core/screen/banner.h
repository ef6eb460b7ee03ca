#pragma once

#include "engine/scene/component.h"

// The place of a banner advert: installed once, kept across scene changes, and paused with the
// application. No advert service stands behind it, so it shows nothing.
class Banner : public Component {
public:
    enum class State { NotInstalled, Running, Paused };

    void Start() override;
    void OnPause(bool paused) override;

    State GetState() const { return m_state; }

private:
    State m_state = State::NotInstalled;
};
