#pragma once

#include "engine/base/list.h"
#include "engine/base/ref.h"

class MasterRow;

// A cooking recipe: a row of CreateFood.txt.
class CreateFoodData {
public:
    static constexpr int C_DATA_COL_ID = 0;
    static constexpr int C_DATA_COL_BASE = 1;
    static constexpr int C_DATA_COL_RESULT_A = 2;
    static constexpr int C_DATA_COL_RESULT_B = 3;

    // What an ingredient without a recipe gives.
    static constexpr int kFailedItem = 9000;

    CreateFoodData() = default;
    explicit CreateFoodData(const MasterRow& row);
    Ref<CreateFoodData> Clone() const { return MakeRef<CreateFoodData>(*this); }

    // Never empty: the default recipe when the ingredient has none.
    static Ref<CreateFoodData> GetFoodFromMaster_BaseNo(int baseNo);
    static Ref<CreateFoodData> GetFoodFromMaster_Index(int index);
    // The dish that the player makes of it.
    int GetResultItemNo() const;

    int m_FoodId = -1;
    int m_BaseItemNo = -1;
    Array<int> m_ResultItemNo{kFailedItem, kFailedItem}; // the normal dish, and that of a master cook
};
