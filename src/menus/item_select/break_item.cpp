/*
 * Destroys the chosen equipment and pays half its selling price, plus an item if the trait drawn
 * by Salvage has one to give. ItemSelect supplies the list and the choice, and its Confirm leads
 * to ExecuteBreak. In the dungeon this also costs a turn and stamina.
 */
#include "menus/item_select/break_item.h"

#include "actions/item_data.h"
#include "core/equipe_type_data.h"
#include "core/game_main.h"
#include "core/status.h"
#include "engine/scene/registry.h"
#include "menus/item_select/workshop.h"
#include "play/game_disp.h"
#include "units/unit_data.h"

namespace {

const auto registered = Register<BreakItem>("BreakItem");

// What one of its traits, drawn at random, leaves behind; often nothing.
Ref<ItemData> Salvage(const ItemData& equipment)
{
    // Without traits there is no index to draw.
    if (equipment.m_arrSlot.Empty())
        return nullptr;
    const int itemId = equipment.m_arrSlot[GameMain::rnd.Next(0, equipment.m_arrSlot.Count())]->m_nReleaseNo;
    return itemId == -1 ? nullptr : ItemData::Create(itemId, false);
}

} // namespace

bool BreakItem::Admits(const ItemData& item) const
{
    return item.IsEquipment();
}

void BreakItem::Describe(const Ref<ItemData>& item)
{
    ShowEquipment(item);
}

void BreakItem::ExecuteBreak()
{
    const Ref<ItemData> equipment = Chosen();
    const Ref<ItemData> remains = Salvage(*equipment);
    // Integer division rounds down: a price of 25 pays 12.
    const int gold = equipment->m_nSelPrice / 2;
    // Removed before the remains are added, so they can take its place even in a full bag.
    Bag().Remove(equipment);
    GameMain::PlayerUnit()->m_clsBaseStatus->m_lGold += gold;

    std::string text = "装備解体により " + GameMain::SetColor_Up(gold) + "G";
    if (remains) {
        Bag().Add(remains);
        ItemData::ItemCollectionUpdate(remains);
        text += "と" + remains->GetName_Color() + "を";
    }
    if (workshop::InDungeon()) {
        GameDisp::ChangeTurn();
        workshop::PayStamina(m_Stamina);
    }
    workshop::Report("解体成功", text + "手に入れた");
    workshop::SaveInTown();
}
