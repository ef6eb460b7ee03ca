/*
 * Runs the dialog shared by the item-picking actions. Start copies the source list and makes a
 * button for each admitted item; Choose stores which one was pressed, Update keeps panel and
 * answers in step with it, and Confirm lets the subclass act and then closes. Subclasses steer
 * this through Source, Admits, Describe, CanAct and Act.
 */
#include "menus/item_select/item_select.h"

#include "actions/item_data.h"
#include "core/game_main.h"
#include "core/player_data.h"
#include "core/popups.h"
#include "core/text_edit.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "menus/widgets/info_panel.h"
#include "menus/widgets/item_view.h"
#include "play/game_button.h"
#include "play/game_disp.h"

#include <fmt/format.h>

void ItemSelect::Start()
{
    m_opened = Source();
    const Handle<Object> content = Owner()->Find("ScrollView/Viewport/Content");
    // The button gets i, the place in the full list, not its own position. If only items 1 and 3
    // are admitted, buttons 0 and 1 carry the ids 1 and 3.
    for (int i = 0; i < m_opened.Count(); ++i)
        if (Admits(*m_opened[i]))
            CreateItemButton(*m_opened[i], content, i);
    Owner()->Find("EmptyNote")->SetActive(m_ButtonArray.Empty());
    ButtonColor(kNothing);
    Describe(nullptr);
}

void ItemSelect::CreateItemButton(const ItemData& clsItem, Handle<Object> objParent, int nButtonId)
{
    const int position = m_ButtonArray.Count();
    const Handle<Object> button = entries::Add(m_ButtonArray, m_entryKind.path, objParent,
                                               fmt::format("{}{:03}", m_entryKind.namePrefix, position));
    entries::SetIds(button, nButtonId, position);
    item_view::Label(button, m_entryKind.nameChild, clsItem);
}

void ItemSelect::Update()
{
    // Left under the death dialog, it would come up again in town.
    if (GameMain::View() && GameMain::View()->m_DethsFlg)
        return popups::Close(Owner());
    const Ref<ItemData> chosen = Chosen();
    Describe(chosen);
    // What cannot act yet looks so.
    info::SetInteractable(Owner(), "Answers/Yes", static_cast<bool>(chosen));
    // Not every dialog has this button, so it may be missing.
    if (const Handle<Object> detail = Owner()->Find("Answers/Detail"))
        detail->Get<Button>()->SetInteractable(chosen && chosen->IsEquipment());
}

void ItemSelect::Choose(int selectIndex, int buttonPosition)
{
    // The highlight goes by button position, the choice by list index; the two differ as soon as
    // an item was filtered out.
    ButtonColor(buttonPosition);
    m_SelectIndex = selectIndex;
}

void ItemSelect::Confirm()
{
    // Without a choice the dialog stays open.
    if (m_SelectIndex == kNothing)
        return;
    if (CanAct())
        Act();
    Close();
}

void ItemSelect::Close()
{
    popups::Close(Owner());
    // The alert with the result may keep the layer, but needs no lock.
    GameButton::m_KeyStopFlg = false;
}

void ItemSelect::ShowDetail() const
{
    if (const Ref<ItemData> item = Chosen(); item && item->IsEquipment())
        GameMain::EquipeDetailDisp(item);
}

void ItemSelect::ButtonColor(int nIndex) const
{
    entries::Highlight(m_ButtonArray, nIndex, m_ColorOff);
}

ItemSelect::Items& ItemSelect::Bag()
{
    return GameMain::m_PlayerData->m_BagItemArray;
}

Ref<ItemData> ItemSelect::Chosen() const
{
    // Reads the list as it was on opening, so the item may have left the bag since. CanAct has to
    // check that before anything is done with it.
    return m_SelectIndex == kNothing ? nullptr : m_opened[m_SelectIndex];
}

void ItemSelect::SetText(std::string_view path, std::string_view text) const
{
    TextEdit::SetGuiText(Owner(), path, text);
}

void ItemSelect::ShowEquipment(const Ref<ItemData>& item) const
{
    const Handle<Object> panel = Owner()->Find("BreakInfPanel");
    item_view::Describe(panel, {.image = "InfItemImage", .name = "InfItemName"}, item);
    item_view::ShowTraits(panel, item);
}
