#pragma once

#include "engine/scene/component.h"

// A tab of the footer.
class UnderButton : public Component {
public:
    void ButtonSelect(bool SoundFlg);

    int nButtonId = 0; // the GameMain::C_MENU_DISP_* that it opens
};
