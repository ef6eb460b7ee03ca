/*
 * Lists the equipment in the bag and, on confirming, turns m_SetItem into a trait of the chosen
 * piece. ItemSelect builds the list through Admits, refreshes the panel through Describe and
 * reaches ExecuteAddItem through Confirm, CanAct and Act. m_SetItem must be set before Start,
 * which puts its name into the prompt.
 */
#include "menus/item_select/add_type.h"

#include "actions/item_data.h"
#include "core/equipe_type_data.h"
#include "core/game_main.h"
#include "engine/base/numbers.h"
#include "engine/scene/registry.h"
#include "menus/item/menu_item_disp.h"
#include "menus/item_select/workshop.h"
#include "play/game_disp.h"

namespace {

const auto registered = Register<AddType>("AddType");

void Refuse(const ItemData& equipment)
{
    const std::string text = equipment.m_strRealName + "に空きスロットが存在しません";
    if (workshop::InDungeon())
        GameMain::SetMessageLog(text, GameMain::DANGER);
    else
        workshop::Report("特性追加失敗", text);
}

} // namespace

void AddType::Start()
{
    ItemSelect::Start();
    SetText("AlertComment", m_SetItem->m_strRealName + "を使用する装備アイテムを選択してください");
}

bool AddType::Admits(const ItemData& item) const
{
    return item.IsEquipment();
}

void AddType::Describe(const Ref<ItemData>& item)
{
    ShowEquipment(item);
}

bool AddType::CanAct() const
{
    // Both items can get lost while the dialog is open: the base checks the equipment, this the
    // item being used.
    return ItemSelect::CanAct() && ItemData::IsAtHand(m_SetItem);
}

void AddType::ExecuteAddItem()
{
    const Ref<ItemData> equipment = Chosen();
    // Refusing comes before anything is changed, so the item is kept and no turn passes.
    if (equipment->m_arrSlot.Count() >= equipment->m_nSlotNum)
        return Refuse(*equipment);

    const Ref<EquipeTypeData> trait = EquipeTypeData::GetEquipeTypeFromMaster(ParseInt(m_SetItem->m_arrValue[0]));
    equipment->m_arrSlot.Add(trait->CreateEquipeType(equipment));
    // The real status is worked out again only after the new trait is in its slot.
    ItemData::SetRealStatus(equipment);
    ItemData::Consume(m_SetItem);

    if (workshop::InDungeon())
        GameDisp::ChangeTurn();
    workshop::Report("特性追加成功", m_SetItem->GetName_Color() + "を" + equipment->GetName_Color() + "に使用しました");
    GameMain::m_MenuArray[GameMain::C_MENU_DISP_ITM]->Get<MenuItemDisp>()->BagItemInitialize();
}
