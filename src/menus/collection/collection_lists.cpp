// The collection's five lists. Every entry starts out unknown, and is revealed once it is in the record.
#include "menus/collection/menu_collection.h"

#include "actions/item_data.h"
#include "core/create_drug_data.h"
#include "core/create_food_data.h"
#include "core/game_main.h"
#include "core/legend_data.h"
#include "core/player_data.h"
#include "core/text_edit.h"
#include "engine/scene/object.h"
#include "units/enemy_data.h"
#include "units/unit_data.h"

#include <fmt/format.h>
#include <utility>

namespace {

using Entries = MenuCollection::Entries;

// What distinguishes one list from another, so that the helpers below can serve them all. digits
// is the zero-padded width of the number in an entry's name: 7 gives "ICButton_007" for items and
// "LCButton_0007" for legends.
struct ListKind {
    std::string_view parent;
    std::string_view button; // names the template and the entries
    std::string_view nameText;
    int digits = 3;
};

constexpr ListKind kItems{"ICPanel/Panel", "ICButton", "ICName"};
constexpr ListKind kMonsters{"MCPanel/Panel", "MCButton", "MCName"};
constexpr ListKind kDrugs{"DrugPanel/Panel", "IDrugButton", "IDName"};
constexpr ListKind kDishes{"CookPanel/Panel", "ICookButton", "IFName"};
constexpr ListKind kLegends{"LCPanel/Panel", "LCButton", "LCName", 4};

// number goes into the object's name, while key is the id stored on the entry. They differ for
// items, which are numbered by position but keyed by item id.
Handle<Object> AddUnknown(const Object& menu, const ListKind& kind, Entries& list, int number, int key)
{
    const Handle<Object> entry =
        entries::Add(list, fmt::format("Prefab/Button/{}", kind.button), menu.Find(kind.parent),
                     fmt::format("{}_{:0{}}", kind.button, number, kind.digits));
    entries::SetIds(entry, key, 0);
    // A template without an Image child has no picture to blank, so just its text is set.
    if (entry->Find("Image"))
        entries::Label(entry, kind.nameText, entries::kUnknown, nullptr, MenuCollection::m_ColorClear);
    else
        TextEdit::SetGuiText(entry, kind.nameText, entries::kUnknown);
    entries::Tint(entry, MenuCollection::m_ColorOff);
    return entry;
}

void Reveal(Handle<Object> entry, const ListKind& kind, std::string_view name, Sprite picture, Color tint = kWhite)
{
    entries::Label(entry, kind.nameText, name, picture, tint);
    entries::Tint(entry, MenuCollection::m_ColorOn);
}

// A recipe goes by its material.
void RevealRecipe(Handle<Object> entry, const ListKind& kind, int materialId)
{
    // materialId must be in the item master, because the name and icon are read from the result
    // straight away.
    const Ref<ItemData> material = ItemData::GetFromMaster(materialId);
    Reveal(entry, kind, material->m_strRealName, material->Icon());
}

// The ids that have entered the record since `shown` was brought up to date, as it is now.
List<int> CatchUp(List<int>& shown, const List<int>& record)
{
    // shown takes over the whole record while its old content is kept for the comparison. With 1
    // and 4 shown and 1, 4 and 6 recorded, the result is 6; a second call with the same record
    // returns nothing.
    const List<int> before = std::exchange(shown, record);
    return record.Where([&](int id) { return !before.Contains(id); });
}

} // namespace

void MenuCollection::UpdateItem()
{
    // Reading and clearing the flag in one step makes the build run once per request. It comes
    // before the reveal, which needs the entries to exist.
    if (std::exchange(m_ItemIniFlg, false))
        for (const Ref<ItemData>& item : GameMain::m_ItemMaster)
            AddUnknown(*Owner(), kItems, m_ICButton, m_ICButton.Count(), item->m_nItemId);

    // Entries were added in master order, so m_nMasterIndex finds the right one. An id the master
    // does not know is passed over, yet still counts as shown from then on.
    if (std::exchange(m_ItemUpdateFlg, false))
        for (const int id : CatchUp(m_ICBArray, *GameMain::m_PlayerData->m_ItemRecord))
            if (const Ref<ItemData> item = ItemData::GetFromMaster(id))
                Reveal(m_ICButton[item->m_nMasterIndex], kItems, item->GetName(), item->Icon());
    // Called whether or not a flag was set, so the details can follow the selection between
    // changes to the list.
    ShowItemInformation();
}

void MenuCollection::UpdateMonster()
{
    if (std::exchange(m_MonsterIniFlg, false)) {
        // This list merely serves AddUnknown during the build; later lookups go by monster id
        // through m_MCButton.
        Entries list;
        for (const auto& [id, enemy] : GameMain::m_EnemyMaster_dic)
            if (id < kFirstUnlistedMonster)
                m_MCButton.Add(id, AddUnknown(*Owner(), kMonsters, list, id, id));
    }

    // The record holds the unlisted ones too.
    if (std::exchange(m_MonsterUpdateFlg, false)) {
        for (const int id : CatchUp(m_MCBArray, *GameMain::m_PlayerData->m_MonsterRecord)) {
            // Unlisted monsters were given no entry in the build, so looking one up without this
            // test would fail to find it.
            if (!m_MCButton.Contains(id))
                continue;
            const EnemyData& enemy = *GameMain::m_EnemyMaster_dic[id];
            Reveal(m_MCButton[id], kMonsters, enemy.m_EnemeyUnit->m_strName, PictureOf(enemy), enemy.m_Color);
        }
    }
    ShowMonsterInformation();
}

void MenuCollection::UpdateDrug()
{
    const int rows = GameMain::m_DrugMaster.Count();
    if (std::exchange(m_DrugIniFlg, false)) {
        // The flags start afresh with the new entries, so the next reveal treats each drug already
        // made as new.
        m_DrugFlg = Array<bool>(rows);
        for (int row = 0; row < rows; ++row)
            AddUnknown(*Owner(), kDrugs, m_DrugButton, row, row);
    }

    if (std::exchange(m_DrugUpdateFlg, false)) {
        const Array<bool>& made = *GameMain::m_PlayerData->m_DrugCollection;
        // Drugs are recorded by row, not by id, so made has to be in the order of the drug master
        // and cover its rows.
        for (int row = 0; row < rows; ++row)
            if (made[row] && !m_DrugFlg[row])
                RevealRecipe(m_DrugButton[row], kDrugs, GameMain::m_DrugMaster[row]->m_BaseItemNo);
        // Updated after the loop, since copying earlier would make the two arrays equal and reveal
        // nothing.
        m_DrugFlg = made;
    }
    ShowDrugInformation();
}

void MenuCollection::UpdateCook()
{
    const int rows = GameMain::m_FoodMaster.Count();
    if (std::exchange(m_CookIniFlg, false)) {
        m_CookFlg = Array<Array<bool>>(rows);
        for (int row = 0; row < rows; ++row)
            AddUnknown(*Owner(), kDishes, m_CookButton, row, row);
    }

    if (std::exchange(m_CookUpdateFlg, false)) {
        const Array<Array<bool>>& made = *GameMain::m_PlayerData->m_CookingCollection;
        // A dish has several flags, and the first one set reveals it. Going from (false, false) to
        // (false, true) does so, while going from (true, false) to (true, true) changes nothing on
        // the list.
        for (int row = 0; row < rows; ++row)
            if (made[row].Contains(true) && !m_CookFlg[row].Contains(true))
                RevealRecipe(m_CookButton[row], kDishes, GameMain::m_FoodMaster[row]->m_BaseItemNo);
        m_CookFlg = made;
    }
    ShowCookInformation();
}

void MenuCollection::UpdateLegend()
{
    const List<Ref<LegendData>>& legends = GameMain::m_LegendMaster;
    if (std::exchange(m_LegendIniFlg, false))
        for (const Ref<LegendData>& legend : legends)
            AddUnknown(*Owner(), kLegends, m_LCButton, legend->m_LegendId, legend->m_LegendId);

    if (std::exchange(m_LegendUpdateFlg, false)) {
        const List<int> earned = CatchUp(m_LCBArray, *GameMain::m_PlayerData->m_LegendRecord);
        // Walking the master instead of the earned ids gives the row, which is also the entry's
        // position in m_LCButton.
        for (int row = 0; row < legends.Count(); ++row) {
            if (!earned.Contains(legends[row]->m_LegendId))
                continue;
            // A legend is revealed by its name and tint alone, without a picture, so this does not
            // go through Reveal.
            TextEdit::SetGuiText(m_LCButton[row], kLegends.nameText, legends[row]->m_nLegendName);
            entries::Tint(m_LCButton[row], m_ColorOn);
        }
    }
    ShowLegendInformation();
}
