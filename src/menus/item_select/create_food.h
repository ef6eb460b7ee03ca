/*
 * Plugs cooking into ItemSelect by supplying the filter, the preview and the action; the base
 * class runs the dialog itself.
 */
#pragma once

#include "menus/item_select/item_select.h"

// Cooks a dish from one material.
class CreateFood : public ItemSelect {
public:
    CreateFood() : ItemSelect({"Prefab/Button/ItemFoodButton", "FoodButton_", "FoodName"}) {}

    void ExecuteCreateFood();

private:
    bool Admits(const ItemData& item) const override;
    void Describe(const Ref<ItemData>& item) override;
    void Act() override { ExecuteCreateFood(); }
};
