#pragma once

#include "engine/base/list.h"
#include "engine/base/ref.h"

class MasterRow;

// A drug recipe: a row of CreateDrug.txt.
class CreateDrugData {
public:
    static constexpr int C_DATA_COL_ID = 0;
    static constexpr int C_DATA_COL_BASE = 1;
    static constexpr int C_DATA_COL_RESULT = 2;
    static constexpr int C_DATA_COL_GENERIC = 3;

    // What an ingredient without a recipe gives.
    static constexpr int kFailedItem = 9000;

    CreateDrugData() = default;
    explicit CreateDrugData(const MasterRow& row);
    Ref<CreateDrugData> Clone() const { return MakeRef<CreateDrugData>(*this); }

    // Never empty: the default recipe when the ingredient has none.
    static Ref<CreateDrugData> GetDrugFromMaster_BaseNo(int baseNo);
    static Ref<CreateDrugData> GetDrugFromMaster_Index(int index);
    // The recipes that the player has made and that the generic drug-making skill offers.
    static List<Ref<CreateDrugData>> GetGenericItems();

    int m_DrugId = -1;
    int m_BaseItemNo = -1;
    int m_ResultItemNo = kFailedItem;
    int m_Generic = 0; // -1: not offered by the generic skill
};
