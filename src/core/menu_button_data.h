#pragma once

#include <string>

// A page button of a town menu: a cell of Button.txt.
struct MenuButtonData {
    int m_nButtonId = 0;
    std::string m_strName;
};
