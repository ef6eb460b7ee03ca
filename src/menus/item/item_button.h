#pragma once

#include "menus/widgets/list_tap.h"

// An entry of the item menu that is chosen by a short press on its collider, where a template has no Button.
class ItemButton : public ListTap {
public:
    static constexpr int kBagPage = 0;
    static constexpr int kBankPage = 1;

    void Start() override;
    void ButtonSelect() override;

    static inline bool m_KeyStopFlg = false;

    int m_KeyDiv = kBagPage; // any other value than these two is the shop
    int m_nButtonId = 0;
    int m_nSubInf = 0;
};
