/*
 * Cooks the chosen material into a dish. Describe previews both possible dishes, but names only
 * those already marked in m_CookingCollection; Record sets that mark after cooking, so the next
 * preview can show the name. In the dungeon cooking costs a turn and, without the right trait,
 * stamina.
 */
#include "menus/item_select/create_food.h"

#include "actions/item_data.h"
#include "core/create_food_data.h"
#include "core/game_main.h"
#include "core/player_data.h"
#include "core/status.h"
#include "engine/scene/registry.h"
#include "menus/collection/menu_collection.h"
#include "menus/item_select/workshop.h"
#include "menus/widgets/item_view.h"
#include "play/game_disp.h"
#include "units/unit_data.h"

namespace {

const auto registered = Register<CreateFood>("CreateFood");

// These two index both a recipe's m_ResultItemNo and its row in m_CookingCollection, so the two
// must keep the same order.
constexpr int kPlainDish = 0;
constexpr int kFineDish = 1;

// A dish is a secret until it has been cooked once.
std::string DishName(const Ref<ItemData>& material, int dish)
{
    if (!material)
        return "";
    const Ref<CreateFoodData> recipe = CreateFoodData::GetFoodFromMaster_BaseNo(material->m_nItemId);
    // Must come before the collection is read, since -1 is no valid row.
    if (recipe->m_FoodId == -1)
        return "ごみ";
    if (!(*GameMain::m_PlayerData->m_CookingCollection)[recipe->m_FoodId][dish])
        return std::string(entries::kUnknown);
    return ItemData::GetFromMaster(recipe->m_ResultItemNo[dish])->m_strRealName;
}

void Record(const CreateFoodData& recipe)
{
    if (recipe.m_FoodId == -1)
        return;
    // The trait decides which of the two dishes counts as discovered; the other stays unknown.
    const int dish = GameMain::PlayerUnit()->HasTrait(Status::C_TYP_COOKING_EXTRA) ? kFineDish : kPlainDish;
    (*GameMain::m_PlayerData->m_CookingCollection)[recipe.m_FoodId][dish] = true;
    // Tells the collection menu that its cooking entries have changed.
    GameMain::m_MenuArray[GameMain::C_MENU_DISP_CLN]->Get<MenuCollection>()->m_CookUpdateFlg = true;
}

} // namespace

bool CreateFood::Admits(const ItemData& item) const
{
    return workshop::IsMaterial(item);
}

void CreateFood::Describe(const Ref<ItemData>& item)
{
    item_view::Describe(Owner(), {.image = "InfCookImage", .name = "InfCookName"}, item);
    SetText("InfResultValue_A", DishName(item, kPlainDish));
    SetText("InfResultValue_B", DishName(item, kFineDish));
}

void CreateFood::ExecuteCreateFood()
{
    const Ref<CreateFoodData> recipe = CreateFoodData::GetFoodFromMaster_BaseNo(Chosen()->m_nItemId);
    const Ref<ItemData> dish = ItemData::Create(recipe->GetResultItemNo(), false);
    // The material leaves first, so the dish finds a place even in a full bag.
    Bag().Remove(Chosen());
    Bag().Add(dish);
    Record(*recipe);
    ItemData::ItemCollectionUpdate(dish);

    workshop::ReportMade("料理", *dish);
    if (workshop::InDungeon()) {
        GameDisp::ChangeTurn();
        // The trait saves the stamina, but the turn has already passed.
        if (GameMain::PlayerUnit()->HasTrait(Status::C_TYP_COOKING_DOWN))
            GameMain::SetMessageLog("免許皆伝・料理によりスタミナを消費しなかった");
        else
            workshop::PayStamina(m_Stamina);
    }
    workshop::SaveInTown();
}
