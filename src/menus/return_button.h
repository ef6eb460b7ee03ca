#pragma once

#include "engine/scene/component.h"

// The header's back button: up one page, back into the run, or the question whether to give it up.
class ReturnButton : public Component {
public:
    void ButtonSelect();
};
