#pragma once

#include "menus/item_select/item_select.h"

// Brews a drug from one material and one drug base.
class CreatDrug : public ItemSelect {
public:
    CreatDrug() : ItemSelect({"Prefab/Button/ItemDrugButton", "DrugButton_", "DrugName"}) {}

    void ExecuteCreateDrug();

private:
    bool Admits(const ItemData& item) const override;
    void Describe(const Ref<ItemData>& item) override;
    bool CanAct() const override;
    void Act() override { ExecuteCreateDrug(); }
};
