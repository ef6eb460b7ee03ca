#pragma once

#include "engine/base/list.h"
#include "engine/scene/component.h"
#include "play/game_disp.h"

#include <string>

// Cycles through the game's speeds, for this run only, and follows a speed that is set elsewhere.
class SpeedButton : public Component {
public:
    static inline const Array<int>& m_SpeedNum = GameDisp::kStepFrames;
    static inline const Array<std::string> m_SpeedText{"", "×1.5", "×2"};

    void Start() override;
    void Update() override;

    void ButtonSelect();
    void SetSpeedNo();
    void SetMoveSpeed();

    int m_nSpeedNo = 0;
};

// Sends the player running along a corridor.
class AutoMoveButton : public Component {
public:
    void ButtonSelect();
};
