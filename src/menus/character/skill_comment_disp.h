#pragma once

#include "menus/widgets/hold_tooltip.h"

// Explains a skill while its row is held.
class SkillCommentDisp : public HoldTooltip {
public:
    int m_SkillNo = -1; // -1: none
    Handle<Object> m_SkillMessage;

private:
    Handle<Object> Open() override;
};
