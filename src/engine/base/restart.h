#pragma once

// Statics outlive scenes, but not the Application: tests and playtests restart the game inside one
// process. Whoever owns mutable statics says beside them how they start over:
//
//     const OnRestart reset{[] { GameButton::m_KeyStopFlg = false; }};
struct OnRestart {
    explicit OnRestart(void (*reset)());
    static void RunAll();
};
