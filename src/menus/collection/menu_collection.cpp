// The collection's pages, and the choice of an entry.
#include "menus/collection/menu_collection.h"

#include "core/game_main.h"
#include "core/player_data.h"
#include "engine/scene/registry.h"
#include "engine/ui/scroll_view.h"
#include "menus/extra_button.h"
#include "menus/widgets/info_panel.h"

#include <fmt/format.h>

namespace {

// One row joins a sub page number to its two prefab names, its panel and its update method. The
// last two are pointers to members, so the table can be constant and is applied to an instance
// with this->*.
struct Page {
    int number;
    const char* list;
    const char* information;
    Handle<Object> MenuCollection::*panel;
    void (MenuCollection::*update)();
};

using M = MenuCollection;
// The number in a row also indexes m_objPage and m_bScrollDisp, so a new page needs a place in
// both. C_SUB_PAGE_BAS has no row, and the loops over this table pass it by.
constexpr Page kPages[] = {
    {M::C_SUB_PAGE_ITM, "CollectionItem", "ICInformation", &M::m_InfItem, &M::UpdateItem},
    {M::C_SUB_PAGE_MNS, "CollectionMonster", "MCInformation", &M::m_InfMonster, &M::UpdateMonster},
    {M::C_SUB_PAGE_DRG, "CollectionDrug", "MDrugInformation", &M::m_InfDrug, &M::UpdateDrug},
    {M::C_SUB_PAGE_COC, "CollectionCook", "MCookInformation", &M::m_InfCook, &M::UpdateCook},
    {M::C_SUB_PAGE_LGD, "CollectionLegend", "LCInformation", &M::m_InfLegend, &M::UpdateLegend},
};

const auto registered = Register<MenuCollection>("MenuCollection");
// ExtraButton is registered in the dungeon sources too, each time with the handlers defined beside
// the registration.
const auto registeredButton = Register<ExtraButton>("ExtraButton")
                                  .Handler("ICButtonSelect", &ExtraButton::ICButtonSelect)
                                  .Handler("MCButtonSelect", &ExtraButton::MCButtonSelect)
                                  .Handler("DrugButtonSelect", &ExtraButton::DrugButtonSelect)
                                  .Handler("CoocButtonSelect", &ExtraButton::CoocButtonSelect)
                                  .Handler("LCButtonSelect", &ExtraButton::LCButtonSelect);

// The tint of an entry tells whether it was met, so the choice is told by its frame.
void Choose(int& choice, int key, Handle<Object> entry)
{
    // The reference leads to one of the menu's index members, so this changes the menu itself.
    choice = key;
    entries::Frame(entry);
}

} // namespace

// The button handlers use the result at once, so the collection's menu object must already be in
// its slot of m_MenuArray.
Handle<MenuCollection> MenuCollection::Instance()
{
    return GameMain::m_MenuArray[GameMain::C_MENU_DISP_CLN]->Get<MenuCollection>();
}

// The pages must be fetched first, because each list is created beneath its page. Every page with
// a row starts hidden, and Update skips it until something activates it.
void MenuCollection::Start()
{
    m_objPage = GameMain::m_MenuSubArray[GameMain::C_MENU_DISP_CLN];
    for (const Page& page : kPages) {
        this->*page.panel = info::Create(fmt::format("Prefab/Information/{}", page.information));
        Instantiate(fmt::format("Prefab/Menu/Collection/{}", page.list), m_objPage[page.number]);
        m_objPage[page.number]->SetActive(false);
    }
}

void MenuCollection::Update()
{
    if (GameMain::m_dispMode != GameMain::C_MENU_DISP_CLN)
        return;
    const int shown = GameMain::m_dispSubMode;
    // Only entry 0 of the table is true, so the view is elastic on the base page and on no other.
    Owner()->Find("CollectionCanvas/CollectionMaskPanel")->Get<ScrollView>()->elastic = m_bScrollDisp[shown];
    for (const Page& page : kPages) {
        // Testing the number first means m_objPage is read only for a sub page that has a row. The
        // numbers differ, so at most one page is updated in a frame.
        if (page.number == shown && m_objPage[shown]->IsActive()) {
            info::Reveal(this->*page.panel);
            (this->*page.update)();
        }
    }
}

// A tap on an item that is not in the record does nothing, and the earlier choice stays.
void ExtraButton::ICButtonSelect()
{
    if (GameMain::m_PlayerData->m_ItemRecord->Contains(m_nButtonId))
        Choose(MenuCollection::Instance()->m_InfItemIndex, m_nButtonId, Owner());
}

void ExtraButton::MCButtonSelect()
{
    if (GameMain::m_PlayerData->m_MonsterRecord->Contains(m_nButtonId))
        Choose(MenuCollection::Instance()->m_InfMonsterIndex, m_nButtonId, Owner());
}

// The button id is a recipe row here, so it indexes the flags directly instead of being looked up
// in a record.
void ExtraButton::DrugButtonSelect()
{
    if ((*GameMain::m_PlayerData->m_DrugCollection)[m_nButtonId])
        Choose(MenuCollection::Instance()->m_InfDrugIndex, m_nButtonId, Owner());
}

// One finished dish is enough. A row with the flags false and true can be chosen, and its panel
// then hides the first name.
void ExtraButton::CoocButtonSelect()
{
    if ((*GameMain::m_PlayerData->m_CookingCollection)[m_nButtonId].Contains(true))
        Choose(MenuCollection::Instance()->m_InfCookIndex, m_nButtonId, Owner());
}

// One that is not earned yet shows its hint.
void ExtraButton::LCButtonSelect()
{
    Choose(MenuCollection::Instance()->m_InfLegendIndex, m_nButtonId, Owner());
}
