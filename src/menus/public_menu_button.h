#pragma once

#include "engine/scene/component.h"

#include <string>
#include <string_view>

// A button of a menu's base page. It opens the page after its row number, or a feature's dialog.
class PublicMenuButton : public Component {
public:
    void Start() override;
    void Update() override;

    void ButtonSelect();
    void InnerTextEdit(std::string_view strText);

    int nTargetMode = 0; // its menu
    int nButtonId = 0;   // its row
    std::string m_ButtonString;
};
