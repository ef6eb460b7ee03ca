/*
 * Turns the chosen material and one drug base from the bag into the drug that the recipe names.
 * Describe already shows the result while the player is choosing, and ExecuteCreateDrug makes it,
 * records it in the collection and charges a turn and stamina in the dungeon.
 */
#include "menus/item_select/creat_drug.h"

#include "actions/item_data.h"
#include "core/create_drug_data.h"
#include "core/game_main.h"
#include "core/player_data.h"
#include "core/status.h"
#include "engine/base/numbers.h"
#include "engine/scene/registry.h"
#include "menus/collection/menu_collection.h"
#include "menus/item_select/workshop.h"
#include "menus/widgets/item_view.h"
#include "play/game_disp.h"
#include "units/unit_data.h"

namespace {

const auto registered = Register<CreatDrug>("CreatDrug");

// The drugs that do harm are as strong as their maker is skilled.
int Potency(const ItemData& drug)
{
    const float share = drug.m_strRealName == "ダメージ薬" ? 0.5f : drug.m_strRealName == "爆薬" ? 0.25f : 0.0f;
    const Status& maker = *GameMain::PlayerUnit()->m_clsRealStatus;
    // Each stat is rounded up by itself. For a share of 0.5, a dexterity of 7 and an intelligence
    // of 3 give 4 + 2 = 6, not 5. Other drugs get 0.
    return CeilToInt(static_cast<float>(maker.m_nDex) * share) + CeilToInt(static_cast<float>(maker.m_nInt) * share);
}

void Record(const CreateDrugData& recipe)
{
    // A recipe with id -1 has no place in the collection and must not be used as an index.
    if (recipe.m_DrugId == -1)
        return;
    (*GameMain::m_PlayerData->m_DrugCollection)[recipe.m_DrugId] = true;
    GameMain::m_MenuArray[GameMain::C_MENU_DISP_CLN]->Get<MenuCollection>()->m_DrugUpdateFlg = true;
}

} // namespace

bool CreatDrug::Admits(const ItemData& item) const
{
    // The base is the second ingredient of each brew, so it is not offered as the first.
    return workshop::IsMaterial(item) && item.m_nItemId != ItemData::C_DRUG_BASE;
}

void CreatDrug::Describe(const Ref<ItemData>& item)
{
    item_view::Describe(Owner(), {.image = "InfDrugImage", .name = "InfDrugName"}, item);
    if (!item)
        return SetText("InfResultValue", "");
    const int drugId = CreateDrugData::GetDrugFromMaster_BaseNo(item->m_nItemId)->m_ResultItemNo;
    SetText("InfResultValue", ItemData::GetFromMaster(drugId)->m_strRealName);
}

bool CreatDrug::CanAct() const
{
    // CheckBag gives a place in the bag, so 0 counts as found.
    return ItemSelect::CanAct() && GameMain::m_PlayerData->CheckBag(ItemData::C_DRUG_BASE) >= 0;
}

void CreatDrug::ExecuteCreateDrug()
{
    const Ref<CreateDrugData> recipe = CreateDrugData::GetDrugFromMaster_BaseNo(Chosen()->m_nItemId);
    const Ref<ItemData> drug = ItemData::Create(recipe->m_ResultItemNo, false);
    drug->m_nUpgradeNum = Potency(*drug);

    Bag().Remove(Chosen());
    // Looked up only after the material is gone, because removing it shifts later items: a base at
    // place 5 moves to 4 if the material lay at 2.
    const int base = GameMain::m_PlayerData->CheckBag(ItemData::C_DRUG_BASE);
    ItemData::UseItemCountDown(Bag()[base], base);
    Bag().Add(drug);
    Record(*recipe);
    ItemData::ItemCollectionUpdate(drug);

    workshop::ReportMade("調薬", *drug);
    if (workshop::InDungeon()) {
        GameDisp::ChangeTurn();
        workshop::PayStamina(m_Stamina);
    }
    workshop::SaveInTown();
}
