/*
 * Looks up drug and food recipes in the master lists and hands out clones of them. A search by
 * base item answers a miss with a default-built recipe, while a search by recipe id answers it
 * with null, so callers of the latter must check. GetGenericItems differs in returning the
 * master's own records.
 */
#include "core/create_drug_data.h"
#include "core/create_food_data.h"

#include "core/game_main.h"
#include "core/master_row.h"
#include "core/player_data.h"
#include "core/status.h"
#include "units/unit_data.h"

namespace {

constexpr int kNotGeneric = -1;

// A copy of the first recipe whose `field` has that value.
template <class Recipe> Ref<Recipe> CopyOf(const List<Ref<Recipe>>& master, int Recipe::*field, int value)
{
    // The first match wins, so of two recipes with the same base item the later one is not found.
    const Ref<Recipe> found = master.FindIf([&](const Ref<Recipe>& recipe) { return (*recipe).*field == value; });
    return found ? found->Clone() : nullptr;
}

template <class Recipe> Ref<Recipe> OrFailure(Ref<Recipe> recipe)
{
    return recipe ? recipe : MakeRef<Recipe>();
}

} // namespace

CreateDrugData::CreateDrugData(const MasterRow& row)
    : m_DrugId(row.Int(C_DATA_COL_ID)), m_BaseItemNo(row.Int(C_DATA_COL_BASE)),
      m_ResultItemNo(row.Int(C_DATA_COL_RESULT)), m_Generic(row.Int(C_DATA_COL_GENERIC))
{
}

Ref<CreateDrugData> CreateDrugData::GetDrugFromMaster_BaseNo(int baseNo)
{
    return OrFailure(CopyOf(GameMain::m_DrugMaster, &CreateDrugData::m_BaseItemNo, baseNo));
}

Ref<CreateDrugData> CreateDrugData::GetDrugFromMaster_Index(int index)
{
    return CopyOf(GameMain::m_DrugMaster, &CreateDrugData::m_DrugId, index);
}

List<Ref<CreateDrugData>> CreateDrugData::GetGenericItems()
{
    const Array<bool>& made = *GameMain::m_PlayerData->m_DrugCollection;
    List<Ref<CreateDrugData>> offered;
    // The collection is indexed by place in the master list, not by m_DrugId, so it must be at
    // least as long as that list and follow its order.
    for (int i = 0; i < GameMain::m_DrugMaster.Count(); ++i)
        if (made[i] && GameMain::m_DrugMaster[i]->m_Generic != kNotGeneric)
            offered.Add(GameMain::m_DrugMaster[i]);
    return offered;
}

CreateFoodData::CreateFoodData(const MasterRow& row)
    : m_FoodId(row.Int(C_DATA_COL_ID)),
      m_BaseItemNo(row.Int(C_DATA_COL_BASE)), m_ResultItemNo{row.Int(C_DATA_COL_RESULT_A), row.Int(C_DATA_COL_RESULT_B)}
{
}

Ref<CreateFoodData> CreateFoodData::GetFoodFromMaster_BaseNo(int baseNo)
{
    return OrFailure(CopyOf(GameMain::m_FoodMaster, &CreateFoodData::m_BaseItemNo, baseNo));
}

Ref<CreateFoodData> CreateFoodData::GetFoodFromMaster_Index(int index)
{
    return CopyOf(GameMain::m_FoodMaster, &CreateFoodData::m_FoodId, index);
}

// Result A is the usual one; a player unit with the C_TYP_COOKING_EXTRA trait gets result B.
int CreateFoodData::GetResultItemNo() const
{
    return m_ResultItemNo[GameMain::PlayerUnit()->HasTrait(Status::C_TYP_COOKING_EXTRA) ? 1 : 0];
}
