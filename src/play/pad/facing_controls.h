#pragma once

#include "engine/scene/component.h"

// The direction `steps` places clockwise of this one; a code that is no direction stays as it is.
int TurnedClockwise(int direction, int steps);

// A key that turns the player without spending the turn. Held, it turns from one neighbour to the next.
class FacingButton : public Component {
public:
    void Update() override;
    void OnTap() override;

    int m_FrameCnt = 0;

private:
    virtual void Tapped() = 0;
};

// Each tap turns an eighth of the way round.
class ChangeDirectionButton : public FacingButton {
public:
    static constexpr int C_DIV_RIGHT = 0; // clockwise
    static constexpr int C_DIV_LEFT = 1;
    static constexpr int C_DIV_CHECK = 2;

    int m_KeyDiv = C_DIV_RIGHT;

private:
    void Tapped() override;
};

// A tap swaps the pad's direction keys for ones that only set the facing, or back.
class DirectionStopButton : public FacingButton {
public:
    static void ActiveFilter();
    static void EndFilter();

private:
    void Tapped() override;
};

// One of those keys. Releasing it brings the pad's own back.
class DirectionSetButton : public Component {
public:
    void Update() override;
    void OnTap() override { endFlg = true; }

    int m_KeyNo = 0;          // GameButton::C_KEY_*
    Handle<Object> m_objBase; // the key that it stands in for
    bool endFlg = false;
    int m_FrameCnt = 0;
};
