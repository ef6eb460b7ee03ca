// What the bag page's buttons do with the selected item.
#include "menus/item/menu_item_disp.h"

#include "actions/item_data.h"
#include "core/game_main.h"
#include "core/player_data.h"
#include "engine/scene/registry.h"
#include "floor/dungeon_object.h"
#include "menus/extra_button.h"
#include "menus/return_button.h"
#include "play/game_disp.h"
#include "units/unit_data.h"

namespace {

const auto registered = Register<ExtraButton>("ExtraButton")
                            .Handler("BagItemUse", &ExtraButton::BagItemUse)
                            .Handler("BagItemEquipe", &ExtraButton::BagItemEquipe)
                            .Handler("BagItemRelease", &ExtraButton::BagItemRelease)
                            .Handler("BagToBank", &ExtraButton::BagToBank)
                            .Handler("BagToSel", &ExtraButton::BagToSel)
                            .Handler("BagItemTrash", &ExtraButton::BagItemTrash)
                            .Handler("BagItemThrow", &ExtraButton::BagItemThrow)
                            .Handler("OpenBagEquipeDetail", &ExtraButton::OpenBagEquipeDetail);

// Empty when there is no such item, or when a curse holds it on.
Ref<ItemData> ItemToPartWith(int index, int side)
{
    const Ref<ItemData> item = MenuItemDisp::PlayerItem(index, side);
    // The curse matters only for worn items: a cursed item that lies in the bag can still be
    // dropped or thrown. The player is told here, so callers simply return on an empty result.
    if (item && side == MenuItemDisp::kEquipmentSide && item->IsCursed()) {
        MessageData(0, "呪われている", "この装備は呪われているためダンジョン内では外せない").DispMessage();
        return nullptr;
    }
    return item;
}

} // namespace

void MenuItemDisp::BagItemUse(int nBagItemIndex)
{
    const Ref<ItemData> item = PlayerItem(nBagItemIndex, kBagSide);
    if (!item)
        return;
    // UseItem also gets the bag position, and nothing here removes the item itself. The rebuild
    // below covers whatever the use did to the bag.
    item->UseItem(nBagItemIndex);
    GameMain::PlaySe(GameMain::C_SE_ITEMUSE);
    BagItemInitialize();
}

void MenuItemDisp::ItemEquipe(int nTarget)
{
    const Ref<ItemData> item = PlayerItem(nTarget, kBagSide);
    const Ref<UnitData> player = GameMain::PlayerUnit();
    // A negative result means that the item was not put on, so it stays in the bag and the page is
    // left as it is.
    if (!item || player->ItemEquipe(item, UnitData::kFromBag) < 0)
        return;
    // Removal goes by position, so nTarget must still point at this item once the unit has put it
    // on.
    PlayerItemDelete(nTarget, kBagSide);
    // For the bag side PlayerItemDelete returns before its own SetRealStatus, so the status has to
    // be refreshed here.
    player->SetRealStatus();
    item->m_bCheckFlg = true;
    BagItemInitialize();
}

void MenuItemDisp::PlayerItemDelete(int nTarget, int nFromArray)
{
    // A bag removal closes the gap and shifts every later position down by one, which is why
    // callers go on to BagItemInitialize. A slot keeps its position and only becomes empty. The
    // index is not checked here; callers have already found an item at it.
    if (nFromArray == kBagSide)
        return GameMain::m_PlayerData->m_BagItemArray.RemoveAt(nTarget);
    GameMain::PlayerUnit()->m_arrEquipe[nTarget] = nullptr;
    GameMain::PlayerUnit()->SetRealStatus();
}

void MenuItemDisp::ItemTrash(int nTarget, int nFromArray)
{
    const Ref<ItemData> item = ItemToPartWith(nTarget, nFromArray);
    if (!item)
        return;
    // Without a free place the item is lost: it is only reported, then removed from its owner all
    // the same. The local reference keeps it alive until the method ends.
    if (const std::optional<Pos> place = DungeonObject::CheckItemSet(GameMain::PlayerUnit()->m_clsPos)) {
        GameMain::SetMessageLog(item->GetName_Color() + "を捨てた");
        DungeonObject::LayItem(*place, item);
    } else {
        GameMain::SetMessageLog(item->GetName_Color() + "は床に落ちて消滅した", GameMain::DANGER);
    }
    PlayerItemDelete(nTarget, nFromArray);
    BagItemInitialize();
}

void MenuItemDisp::ItemThrow(int nTarget, int nFromArray)
{
    const Ref<ItemData> item = ItemToPartWith(nTarget, nFromArray);
    if (!item)
        return;
    GameMain::SetMessageLog(item->GetName() + "を投げた");
    // The unit throws the item while its owner still holds it; only then is it deleted from the
    // bag or the slot.
    GameMain::PlayerUnit()->ItemThrow(item);
    PlayerItemDelete(nTarget, nFromArray);
    GameMain::m_ReturnButton->Get<ReturnButton>()->ButtonSelect();
    BagItemInitialize();
    // Unlike ItemTrash, a throw also closes the menu page through the return button and ends in a
    // change of turn.
    GameDisp::ChangeTurn();
    GameMain::PlaySe(GameMain::C_SE_THROW);
}

void ExtraButton::BagItemUse()
{
    const Handle<MenuItemDisp> menu = MenuItemDisp::Instance();
    menu->BagItemUse(menu->m_InfBagIndex);
}

void ExtraButton::BagItemEquipe()
{
    const Handle<MenuItemDisp> menu = MenuItemDisp::Instance();
    menu->ItemEquipe(menu->m_InfBagIndex);
}

void ExtraButton::BagItemRelease()
{
    // The index is read as an equipment slot, because ShowTakingOff shows the release button only
    // while the equipment side is selected.
    if (const Handle<MenuItemDisp> menu = MenuItemDisp::Instance(); menu->SelectedInBag())
        GameMain::PlayerUnit()->ItemRelease(menu->m_InfBagIndex, UnitData::kFromEquipmentList);
}

void ExtraButton::BagToBank()
{
    const Handle<MenuItemDisp> menu = MenuItemDisp::Instance();
    // The side goes along with the index, so a worn item can be stored straight from its slot.
    menu->ItemBank(menu->m_InfBagIndex, menu->m_InfBagDisp);
}

void ExtraButton::BagToSel()
{
    if (const Handle<MenuItemDisp> menu = MenuItemDisp::Instance(); menu->SelectedInBag())
        menu->ItemSell(GameMain::m_PlayerData->m_BagItemArray, menu->m_BagItemArray, menu->m_InfBagIndex);
}

void ExtraButton::BagItemTrash()
{
    const Handle<MenuItemDisp> menu = MenuItemDisp::Instance();
    menu->ItemTrash(menu->m_InfBagIndex, menu->m_InfBagDisp);
}

void ExtraButton::BagItemThrow()
{
    const Handle<MenuItemDisp> menu = MenuItemDisp::Instance();
    menu->ItemThrow(menu->m_InfBagIndex, menu->m_InfBagDisp);
}

void ExtraButton::OpenBagEquipeDetail()
{
    const Ref<ItemData> item = MenuItemDisp::Instance()->SelectedInBag();
    if (!item)
        return;
    GameMain::ItemDetailDisp(item);
}
