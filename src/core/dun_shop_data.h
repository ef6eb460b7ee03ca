#pragma once

#include "engine/base/list.h"

// A shop inside a dungeon. No master file describes one, so GameMain::m_DunShopMaster stays empty.
struct DunShopData {
    static constexpr int C_DATA_COL_ID = 0;
    static constexpr int C_DATA_COL_NAME = 1;
    static constexpr int C_DATA_COL_DIV = 2;

    int m_ShopId = -1;
    int m_StaffId = 0;
    List<int> m_ItemList;
    List<int> m_PriceList;
    List<int> m_RateList;
};
