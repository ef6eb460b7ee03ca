#pragma once

#include "menus/item_select/item_select.h"

// Dismantles a piece of equipment for gold and, with luck, what one of its traits leaves behind.
class BreakItem : public ItemSelect {
public:
    BreakItem() : ItemSelect({"Prefab/Button/ItemEquipeButton", "ItemEquipeButton_", "EquipeName"}) {}

    void ExecuteBreak();

private:
    bool Admits(const ItemData& item) const override;
    void Describe(const Ref<ItemData>& item) override;
    void Act() override { ExecuteBreak(); }
};
