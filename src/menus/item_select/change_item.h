#pragma once

#include "menus/item_select/item_select.h"

// With a full bag: leaves an item behind in exchange for the one underfoot.
class ChangeItem : public ItemSelect {
public:
    ChangeItem() : ItemSelect({"Prefab/ChangeItemButton", "ChangeItemButton_", "ChangeItemName"}) {}

    void Start() override;
    void ExecuteChangeItem();

private:
    void Describe(const Ref<ItemData>& item) override;
    bool CanAct() const override;
    void Act() override { ExecuteChangeItem(); }

    Ref<ItemData> m_wanted;
};
