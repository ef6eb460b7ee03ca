// What can be done with the item under the player.

#include "actions/item_data.h"
#include "core/game_main.h"
#include "core/player_data.h"
#include "engine/scene/registry.h"
#include "floor/dungeon_object.h"
#include "floor/map_data.h"
#include "menus/extra_button.h"
#include "play/game_disp.h"
#include "units/unit_data.h"

namespace {

const auto registered = Register<ExtraButton>("ExtraButton")
                            .Handler("FootCommand_Get", &ExtraButton::FootCommand_Get)
                            .Handler("FootCommand_Use", &ExtraButton::FootCommand_Use)
                            .Handler("FootCommand_Throw", &ExtraButton::FootCommand_Throw)
                            .Handler("FootCommand_Detail", &ExtraButton::FootCommand_Detail);

// Looks the cell up afresh on each call, so the answer follows the player's present position. It
// is null when nothing lies there, and each handler below tests for that before it touches the
// item.
Ref<ItemData> ItemUnderfoot()
{
    const Ref<DungeonObject> lying = GameMain::Map()->Cell(GameMain::PlayerUnit()->m_clsPos).m_Item;
    return lying ? lying->Item() : nullptr;
}

// Only one thing can fly at a time, so nothing may be launched while the cycle runs.
bool MustWait()
{
    return GameDisp::m_EnemyTurn || GameDisp::m_FlyingObject;
}

void EquipFromFloor(const Ref<ItemData>& item)
{
    const Ref<UnitData> player = GameMain::PlayerUnit();
    // A result of -1 means that the item was not put on. It then stays on the floor, with no log
    // line and no entry in the collection.
    if (player->ItemEquipe(item, UnitData::kFromFloor) == -1)
        return;
    player->SetRealStatus();
    item->m_bCheckFlg = true;
    GameMain::SetMessageLog(item->GetName_Color() + "を装備しました");
    ItemData::ItemCollectionUpdate(item);
    // The cell is emptied only once the item is worn; done before the check above, a refused item
    // would be lost.
    GameMain::Map()->RemoveItem(player->m_clsPos);
}

} // namespace

void ExtraButton::FootCommand_Get()
{
    const Ref<ItemData> item = ItemUnderfoot();
    if (!item)
        return;
    // ItemGet runs only if the bag can take one more of this kind. Otherwise the TRASH message
    // comes up, and the item is left lying.
    if (PlayerData::ChecAddBag(item->m_nItemDivMain, item->m_nItemDivSub, 1))
        GameMain::PlayerUnit()->ItemGet();
    else
        GameMain::SelectMessageDisp(GameMain::TRASH);
}

void ExtraButton::FootCommand_Use()
{
    const Ref<ItemData> item = ItemUnderfoot();
    if (!item || MustWait())
        return;
    // Only a plain item ends the turn here. The equip branch returns without calling ChangeTurn,
    // and other kinds just leave a warning in the log.
    switch (item->m_nItemDivMain) {
    case ItemData::C_MAIN_DIV_ITEM:
        item->UseItem(ItemData::kUnderfoot);
        ItemData::ItemCollectionUpdate(item);
        return GameDisp::ChangeTurn();
    case ItemData::C_MAIN_DIV_EQUIPE: return EquipFromFloor(item);
    default: return GameMain::SetMessageLog("使用/装備できるアイテムではありません", GameMain::DANGER);
    }
}

void ExtraButton::FootCommand_Throw()
{
    const Ref<ItemData> item = ItemUnderfoot();
    if (!item || MustWait())
        return;
    // The throw comes before the cell is cleared, and the turn passes last.
    GameMain::PlayerUnit()->ItemThrow(item);
    GameMain::Map()->RemoveItem(GameMain::PlayerUnit()->m_clsPos);
    GameDisp::ChangeTurn();
}

void ExtraButton::FootCommand_Detail()
{
    const Ref<ItemData> item = ItemUnderfoot();
    if (!item)
        return;
    GameMain::ItemDetailDisp(item);
}
