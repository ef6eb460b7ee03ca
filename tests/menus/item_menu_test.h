/*
 * Gives the item tests their shared ids and short ways to open the menu, fill the bank and build
 * items with traits. Gold and Bank return references into the running game's data, so a test can
 * set them as well as read them.
 */
#pragma once

#include "core/equipe_type_data.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "menus/item/menu_item_disp.h"
#include "town_test.h"

#include <fmt/format.h>

// The item menu, reached by taps.
class ItemMenuTest : public TownTest {
protected:
    static constexpr int kHerb = 0;        // bought for 40, sold for 10
    static constexpr int kPotion = 101;    // sold for 25
    static constexpr int kHolyWater = 117; // the one drug that works in town
    static constexpr int kBox = 800;
    static constexpr int kWoodSword = 1000;  // Str 3
    static constexpr int kSteelSword = 1005; // Str 12, sold for 187
    static constexpr int kGreatSword = 1103; // Str 29, two-handed
    static constexpr int kShield = 2000;     // Vit 1
    static constexpr int kHelmet = 2502;     // Str 2, Vit 3
    static constexpr int kRing = 4002;       // Dex 3, Agi 2
    static constexpr int kFang = 5003;

    static constexpr int kMight = 1; // Str + 2
    static constexpr int kDear = 22;
    static constexpr int kShoddy = 23;
    static constexpr int kCurse = 24;

    // The order is that of the rows on the menu, since the value is passed on as the row number.
    enum Row { kBagRow, kBankRow, kShopRow, kGoldRow };

    // TownTest::Open is named in full because this function hides it.
    void Open(Row row) { TownTest::Open(GameMain::C_MENU_DISP_ITM, row); }
    void OpenBagInRun() { Press(GameMain::m_DungeonMenuButton); }

    static Color ColorOf(const Target& text) { return text.Resolve()->Get<Text>()->GetColor(); }
    static std::int64_t& Gold() { return Player()->m_clsBaseStatus->m_lGold; }
    static List<Ref<ItemData>>& Bank() { return GameMain::m_PlayerData->m_BankItemArray; }

    static void Fill(List<Ref<ItemData>>& items, int count, int itemId)
    {
        // Tops the list up to count, and adds nothing when it already holds that many.
        while (items.Count() < count)
            items.Add(ItemData::Create(itemId, false));
    }
    static std::vector<int> Ids(const List<Ref<ItemData>>& items)
    {
        std::vector<int> ids;
        for (const Ref<ItemData>& item : items)
            ids.push_back(item->m_nItemId);
        return ids;
    }
    static Ref<ItemData> WithTraits(Ref<ItemData> item, const List<int>& traits)
    {
        for (const int trait : traits)
            item->m_arrSlot.Add(EquipeTypeData::GetEquipeTypeFromMaster(trait)->CreateEquipeType(item));
        // Exactly as many slots as traits, so none is free; a test that wants room raises the
        // number afterwards. The status is worked out last, with the traits in place.
        item->m_nSlotNum = item->m_arrSlot.Count();
        ItemData::SetRealStatus(item);
        return item;
    }
};
