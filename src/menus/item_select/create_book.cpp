/*
 * Puts a new copy of the chosen book into the bag and keeps the original. ItemSelect handles the
 * list and calls ExecuteCreateBook through Act.
 */
#include "menus/item_select/create_book.h"

#include "actions/item_data.h"
#include "core/game_main.h"
#include "core/status.h"
#include "engine/scene/registry.h"
#include "menus/item_select/workshop.h"
#include "play/game_disp.h"
#include "units/unit_data.h"

namespace {

const auto registered = Register<CreateBook>("CreateBook");

} // namespace

bool CreateBook::Admits(const ItemData& item) const
{
    return item.IsKind(ItemData::C_SUB_DIV_BOOK);
}

void CreateBook::ExecuteCreateBook()
{
    const Ref<ItemData> copy = ItemData::Create(Chosen()->m_nItemId, false);
    Bag().Add(copy);
    workshop::ReportMade("複写", *copy);

    const Ref<UnitData> player = GameMain::PlayerUnit();
    if (!player->HasTrait(Status::C_TYP_QUICK_WRITE))
        GameDisp::ChangeTurn();
    // Taken off directly, as m_Stamina is already the final cost. C_TYP_QUICK_WRITE spares the
    // turn, not the stamina.
    player->m_clsRealStatus->m_nNowStamina -= m_Stamina;
}
