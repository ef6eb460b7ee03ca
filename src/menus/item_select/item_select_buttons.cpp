// The buttons of the item-select dialogs. Each kind has its own handlers, and all act alike.
#include "core/game_main.h"
#include "engine/scene/registry.h"
#include "menus/extra_button.h"
#include "menus/item_select/item_select.h"

namespace {

// Finds the dialog afresh on each press. Asking for the base class ItemSelect makes one function
// serve all kinds, and the virtual methods do the rest. A dialog must be open in
// m_ItemSelectMessage, as the result is dereferenced at once.
ItemSelect& Dialog()
{
    return *GameMain::m_ItemSelectMessage->Get<ItemSelect>();
}

// Adds these handlers to ExtraButton under the names by which buttons refer to them. A new dialog
// needs its entries here as well as the methods below.
const auto registered = Register<ExtraButton>("ExtraButton")
                            .Handler("Break_Select", &ExtraButton::Break_Select)
                            .Handler("Break_YES", &ExtraButton::Break_YES)
                            .Handler("Break_NO", &ExtraButton::Break_NO)
                            .Handler("Break_Detail", &ExtraButton::Break_Detail)
                            .Handler("CreateDrug_Select", &ExtraButton::CreateDrug_Select)
                            .Handler("CreateDrug_YES", &ExtraButton::CreateDrug_YES)
                            .Handler("CreateDrug_NO", &ExtraButton::CreateDrug_NO)
                            .Handler("CreateFood_Select", &ExtraButton::CreateFood_Select)
                            .Handler("CreateFood_YES", &ExtraButton::CreateFood_YES)
                            .Handler("CreateFood_NO", &ExtraButton::CreateFood_NO)
                            .Handler("CreateBook_Select", &ExtraButton::CreateBook_Select)
                            .Handler("CreateBook_YES", &ExtraButton::CreateBook_YES)
                            .Handler("CreateBook_NO", &ExtraButton::CreateBook_NO)
                            .Handler("AddType_Select", &ExtraButton::AddType_Select)
                            .Handler("AddType_YES", &ExtraButton::AddType_YES)
                            .Handler("AddType_NO", &ExtraButton::AddType_NO)
                            .Handler("AddType_Detail", &ExtraButton::AddType_Detail)
                            .Handler("ChangeItem_Select", &ExtraButton::ChangeItem_Select)
                            .Handler("ChangeItem_YES", &ExtraButton::ChangeItem_YES)
                            .Handler("ChangeItem_NO", &ExtraButton::ChangeItem_NO)
                            .Handler("ChangeItem_Detail", &ExtraButton::ChangeItem_Detail)
                            .Handler("Item_Common_Select", &ExtraButton::Item_Common_Select)
                            .Handler("Item_Common_YES", &ExtraButton::Item_Common_YES)
                            .Handler("Item_Common_NO", &ExtraButton::Item_Common_NO);

} // namespace

// clang-format off
void ExtraButton::Break_Select() { Dialog().Choose(m_nButtonId, m_nSubInf); }
// Confirm reaches ExecuteBreak through Act, provided the chosen equipment is still in the bag.
void ExtraButton::Break_YES() { Dialog().Confirm(); }
// Closing leaves the bag as it is and also clears GameButton::m_KeyStopFlg.
void ExtraButton::Break_NO() { Dialog().Close(); }
void ExtraButton::Break_Detail() { Dialog().ShowDetail(); }

// The two ids are those that CreateItemButton gave the button: the third button, made for the item
// at place 7, calls Choose(7, 2).
void ExtraButton::CreateDrug_Select() { Dialog().Choose(m_nButtonId, m_nSubInf); }
// Here CanAct also asks for a drug base in the bag; without one the dialog just closes.
void ExtraButton::CreateDrug_YES() { Dialog().Confirm(); }
void ExtraButton::CreateDrug_NO() { Dialog().Close(); }

void ExtraButton::CreateFood_Select() { Dialog().Choose(m_nButtonId, m_nSubInf); }
void ExtraButton::CreateFood_YES() { Dialog().Confirm(); }
void ExtraButton::CreateFood_NO() { Dialog().Close(); }

void ExtraButton::CreateBook_Select() { Dialog().Choose(m_nButtonId, m_nSubInf); }
void ExtraButton::CreateBook_YES() { Dialog().Confirm(); }
void ExtraButton::CreateBook_NO() { Dialog().Close(); }

// The choice is the equipment that receives the trait, not the item being used up.
void ExtraButton::AddType_Select() { Dialog().Choose(m_nButtonId, m_nSubInf); }
// If the equipment has no free slot, the refusal is shown and the dialog closes all the same.
void ExtraButton::AddType_YES() { Dialog().Confirm(); }
void ExtraButton::AddType_NO() { Dialog().Close(); }
void ExtraButton::AddType_Detail() { Dialog().ShowDetail(); }

void ExtraButton::ChangeItem_Select() { Dialog().Choose(m_nButtonId, m_nSubInf); }
void ExtraButton::ChangeItem_YES() { Dialog().Confirm(); }
void ExtraButton::ChangeItem_NO() { Dialog().Close(); }
// This dialog lists the whole bag, so the choice may be no equipment; ShowDetail then does
// nothing.
void ExtraButton::ChangeItem_Detail() { Dialog().ShowDetail(); }

void ExtraButton::Item_Common_Select() { Dialog().Choose(m_nButtonId, m_nSubInf); }
void ExtraButton::Item_Common_YES() { Dialog().Confirm(); }
void ExtraButton::Item_Common_NO() { Dialog().Close(); }
// clang-format on
