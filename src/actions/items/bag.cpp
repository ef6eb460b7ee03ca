// What fits into the bag, and what vanishes from it.
#include "core/player_data.h"

#include "actions/item_data.h"
#include "core/game_main.h"
#include "core/status.h"
#include "units/unit_data.h"

#include <algorithm>

namespace {

// Shared by GetBagIteNum and ChecAddBag, which must agree on when books take no room.
bool HasLibrary()
{
    return GameMain::PlayerUnit()->HasTrait(Status::C_TYP_MAGIC_LIBRARY);
}

// Counts entries of the bag, so a book with several uses left is still one book.
int BookCount()
{
    return PlayerData::CheckBagItemNumDiv(ItemData::C_MAIN_DIV_ITEM, ItemData::C_SUB_DIV_BOOK);
}

// Tells the player, unless the item goes with the end of the run.
bool Vanishes(const ItemData& item, int timing)
{
    // Checked without regard to timing: what cannot outlast a floor goes at the end of the run as
    // well.
    if (item.m_nHozonFlg == ItemData::C_DELETE_FLOOR) {
        GameMain::SetMessageLog("階層移動により" + item.GetName_Color() + "が消滅しました");
        return true;
    }
    return item.m_nHozonFlg == ItemData::C_DELETE_DUNGEON && timing == ItemData::C_DELETE_DUNGEON;
}

} // namespace

int PlayerData::GetBagIteNum()
{
    // Books up to kLibrarySize take no room, and those beyond it count like other items. Ten
    // entries with three shelved books make seven.
    const int shelved = HasLibrary() ? std::min(BookCount(), kLibrarySize) : 0;
    return GameMain::m_PlayerData->m_BagItemArray.Count() - shelved;
}

int PlayerData::CheckBagItemNumDiv(int main_type, int sub_type)
{
    return GameMain::m_PlayerData->m_BagItemArray.CountIf([=](const Ref<ItemData>& item) {
        return item->m_nItemDivMain == main_type && item->m_nItemDivSub == sub_type;
    });
}

bool PlayerData::ChecAddBag(int item_main, int item_sub, int num)
{
    const bool isBook = item_main == ItemData::C_MAIN_DIV_ITEM && item_sub == ItemData::C_SUB_DIV_BOOK;
    // GetBagIteNum leaves out only the books already held, so a new one that still finds a shelf
    // has to come off num here. With the bag exactly full, num 1 becomes 0 and the book fits.
    if (isBook && HasLibrary() && BookCount() < kLibrarySize)
        --num;
    return GetBagIteNum() + num <= GameMain::m_PlayerData->m_BagItemMax;
}

int PlayerData::CheckBag(int nItemId) const
{
    return m_BagItemArray.IndexIf([nItemId](const Ref<ItemData>& item) { return item->m_nItemId == nItemId; });
}

std::optional<List<int>> PlayerData::CheckBag(int nItemId, int nNum) const
{
    // Adds up the uses in bag order and stops as soon as they suffice. For nNum 5 and matching
    // entries with 3, 1 and 4 uses, all three positions are returned, in ascending order. If the
    // total falls short, the caller gets nullopt and no partial list.
    List<int> positions;
    int uses = 0;
    for (int i = 0; i < m_BagItemArray.Count(); ++i) {
        if (m_BagItemArray[i]->m_nItemId != nItemId)
            continue;
        positions.Add(i);
        uses += m_BagItemArray[i]->m_nUseCnt;
        if (uses >= nNum)
            return positions;
    }
    return std::nullopt;
}

void PlayerData::DeleteItem(int timing)
{
    // The predicate also writes the log, so it should run just once for each item.
    m_BagItemArray = m_BagItemArray.Where([timing](const Ref<ItemData>& item) { return !Vanishes(*item, timing); });
    for (Ref<ItemData>& worn : m_PlayerUnit->m_arrEquipe)
        if (worn && Vanishes(*worn, timing))
            worn = nullptr;
    // Worn items may have gone, and the unit's stats still contain them until this rebuild.
    m_PlayerUnit->SetRealStatus();
}
