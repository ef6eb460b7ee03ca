/*
 * Builds the dialogs that list a dungeon's monsters or items, one button for each distinct id, and
 * describes the one that is tapped. The opener must hand over the dungeon before Start runs,
 * because Start makes the buttons from that list once. The base class does the layout and the
 * selection, and gets its data from the derived FactsOf. Each button carries an index into the
 * contents and a position among the buttons: a tap returns the position, which leads to the
 * button, then to the index and the facts.
 */
#include "menus/dungeon/dungeon_lists.h"

#include "actions/item_data.h"
#include "core/dungeon_data.h"
#include "core/game_main.h"
#include "core/player_data.h"
#include "core/status.h"
#include "core/text_edit.h"
#include "engine/scene/registry.h"
#include "floor/dungeon_object.h"
#include "menus/extra_button.h"
#include "menus/widgets/info_panel.h"
#include "units/enemy_data.h"
#include "units/unit_data.h"

#include <fmt/core.h>
#include <set>

namespace {

const auto registeredMonsters =
    Register<DungeonMonsterList>("DungeonMonsterList").Handler("Close", &DungeonMonsterList::Close);
const auto registeredItems = Register<DungeonItemList>("DungeonItemList").Handler("Close", &DungeonItemList::Close);
const auto registeredButton = Register<ExtraButton>("ExtraButton")
                                  .Handler("DungeonMonsterListButton", &ExtraButton::DungeonMonsterListButton)
                                  .Handler("DungeonItemListButton", &ExtraButton::DungeonItemListButton);

// SelectIfMet compares only with kNotMet, so this value just has to differ from it.
constexpr int kMet = 1;

// The handler sits on the button, so the dialog is found above it. Asking for the base type lets
// both kinds of list share this function.
void SelectIfMet(const ExtraButton& button)
{
    if (button.m_lValue != ExtraButton::kNotMet)
        button.Owner()->GetAbove<DungeonContentList>()->Select(button.m_nSubInf);
}

} // namespace

void DungeonContentList::Start()
{
    const Handle<Object> parent = Owner()->Find(m_kind + "List/ScrollView/Viewport/Content");
    std::set<int> listed;
    // A repeated id fails to enter the set and gets no button. Ids 7, 7, 3 give positions 0 and 1
    // for the indices 0 and 2, which is why a button has to keep both numbers.
    for (int i = 0; i < Contents().Count(); ++i)
        if (const Facts facts = FactsOf(*Contents()[i]); listed.insert(facts.id).second)
            CreateItemButton(parent, facts, i);
    // No button has position -1, so the dialog opens with a blank description and its hint.
    Select(-1);
}

void DungeonContentList::CreateItemButton(Handle<Object> parent, const Facts& facts, int nButtonId)
{
    // Taken before the new button joins the array, so the count is the position it will get: 0 for
    // the first.
    const int position = m_ButtonArray.Count();
    // With the kind "Monster" and id 7 the object is named DungeonMonsterButton_007.
    const Handle<Object> button = entries::Add(m_ButtonArray, fmt::format("Prefab/Button/Dungeon{}Button", m_kind),
                                               parent, fmt::format("Dungeon{}Button_{:03}", m_kind, facts.id));
    entries::SetIds(button, nButtonId, position);
    button->Get<ExtraButton>()->m_lValue = facts.met ? kMet : ExtraButton::kNotMet;
    // An entry that was not met still passes its icon, but the fully transparent tint hides it.
    entries::Label(button, fmt::format("Dungeon{}Name", m_kind), facts.met ? facts.name : entries::kUnknown, facts.icon,
                   facts.met ? facts.tint : m_ColorClear);
}

// The position must be stored first, because ShowInformation reads m_SelectId and not an argument.
void DungeonContentList::Select(int position)
{
    m_SelectId = position;
    ShowInformation();
    ButtonColor(position);
}

void DungeonContentList::ShowInformation() const
{
    Facts facts;
    // A position outside the array leaves the default facts in place, which empties the texts and
    // the picture.
    if (m_ButtonArray.HasIndex(m_SelectId))
        facts = FactsOf(*Contents()[m_ButtonArray[m_SelectId]->Get<ExtraButton>()->m_nButtonId]);
    const Status stats = facts.stats ? *facts.stats : Status();

    TextEdit::SetGuiText(Owner(), "InfMCName_front", facts.name);
    TextEdit::SetGuiText(Owner(), "InfMCCommentValue", facts.comment);
    TextEdit::SetGuiText(Owner(), "InfMCHpValue", std::to_string(stats.m_nMaxHp));
    info::SetStats(Owner(), "InfMC", "Value", stats);
    info::SetPicture(Owner(), "InfMCImage", facts.icon, facts.tint);
    // Facts without stats stand for no choice, and that is when the hint is shown.
    Owner()->Find("Information/Hint")->SetActive(!facts.stats);
}

void DungeonContentList::Close()
{
    Destroy(Owner());
}

void DungeonMonsterList::SetMonsterArray(const DungeonData& dungeon)
{
    m_Monsters = dungeon.GetDungeonObjectList(DungeonObject::C_OBJ_DIV_ENEMY);
}

// The object must be an enemy, since the result of Enemy() is dereferenced unchecked;
// SetMonsterArray asks for that division only.
DungeonContentList::Facts DungeonMonsterList::FactsOf(const DungeonObject& object) const
{
    const EnemyData& enemy = *object.Enemy();
    const UnitData& unit = *enemy.m_EnemeyUnit;
    // The unit id serves both to drop duplicates and to search the record. Two enemies that share
    // a unit therefore get one button, with the facts of the first.
    return {.id = unit.m_nUnitId,
            .met = GameMain::m_PlayerData->m_MonsterRecord->Contains(unit.m_nUnitId),
            .name = unit.m_strName,
            .comment = enemy.m_ClComment,
            .icon = unit.m_sprImage[enemy.m_Size != 0 ? 0 : 1],
            .tint = enemy.m_Color,
            .stats = unit.m_clsBaseStatus};
}

void DungeonItemList::SetItemArray(const DungeonData& dungeon)
{
    m_Items = dungeon.GetDungeonObjectList(DungeonObject::C_OBJ_DIV_ITEM);
}

// No tint is given, so items keep the white default of Facts. The object must be an item, as
// Item() is dereferenced unchecked.
DungeonContentList::Facts DungeonItemList::FactsOf(const DungeonObject& object) const
{
    const ItemData& item = *object.Item();
    return {.id = item.m_nItemId,
            .met = GameMain::m_PlayerData->m_ItemRecord->Contains(item.m_nItemId),
            .name = item.GetName(),
            .comment = item.m_strRealComment,
            .icon = item.Icon(),
            .stats = item.m_clsBaseStatus};
}

void ExtraButton::DungeonMonsterListButton()
{
    SelectIfMet(*this);
}

void ExtraButton::DungeonItemListButton()
{
    SelectIfMet(*this);
}
