#pragma once

#include "menus/item_select/item_select.h"

// Uses an item to put a trait into a free slot of a piece of equipment.
class AddType : public ItemSelect {
public:
    AddType() : ItemSelect({"Prefab/Button/ItemTypeAddButton", "ItemTypeAddButton_", "EquipeName"}) {}

    void Start() override;
    void ExecuteAddItem();

    Ref<ItemData> m_SetItem; // the item being used

private:
    bool Admits(const ItemData& item) const override;
    void Describe(const Ref<ItemData>& item) override;
    bool CanAct() const override;
    void Act() override { ExecuteAddItem(); }
};
