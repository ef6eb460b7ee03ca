#pragma once

#include "menus/widgets/hold_tooltip.h"

// A trait's row. Holding it tells what the trait does.
class EquipeCommentDisp : public HoldTooltip {
public:
    static constexpr int kNoTrait = -1;

    int m_TypeNo = kNoTrait;

private:
    Handle<Object> Open() override;
};
