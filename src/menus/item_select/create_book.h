#pragma once

#include "menus/item_select/item_select.h"

// Copies a book. Its m_Stamina is the whole cost, with the player's traits counted in.
class CreateBook : public ItemSelect {
public:
    CreateBook() : ItemSelect({"Prefab/ItemBookButton", "BookButton_", "BookName"}) {}

    void ExecuteCreateBook();

private:
    bool Admits(const ItemData& item) const override;
    void Act() override { ExecuteCreateBook(); }
};
