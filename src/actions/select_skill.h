#pragma once

#include "core/pos.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

class SkillData;
class UnitData;

// The overlay on which the player picks a skill's target: a diamond of panels around the player.
// GameMain::m_SkillTargetPanel is its object while it is open.
class SelectSkillBase : public Component {
public:
    int m_Range = 0;
    Ref<SkillData> m_Skill;
    Ref<UnitData> m_Unit;

    void Start() override;

    // The pad and the log make way for the overlay, and come back when it closes.
    void Open();
    void Close();
    // Closes the overlay that is open, if one is: it lies on the floor, and must not take the pad along when the
    // floor goes.
    static void CloseAny();

private:
    void AddPanel(Pos offset);

    bool m_logWasShown = true; // the player may have put it away for good
};

// One cell of the overlay.
class SelectSkillPanel : public Component {
public:
    Pos m_Pos; // from the player, in cells
    int m_FrameCnt = 0;
    Ref<SkillData> m_SkillData;

    void Update() override;
    void OnTap() override;

    void SkillExecute();
    void Close();
};
