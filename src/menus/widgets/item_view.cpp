/*
 * Shows items in list entries and panels, and works out what wearing one would change. Describe
 * and ShowTraits also take an empty reference and then blank what an earlier selection left.
 * RealGain and BaseGain share Gain, which sums the stats of the items that DisplacedBy names and
 * takes them off those of the new item; they differ only in which stats they read, on both sides
 * alike.
 */
#include "menus/widgets/item_view.h"

#include "actions/item_data.h"
#include "core/equipe_type_data.h"
#include "core/game_main.h"
#include "core/status.h"
#include "core/text_edit.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "menus/item/equipe_comment_disp.h"
#include "menus/widgets/entry_list.h"
#include "units/unit_data.h"

#include <fmt/format.h>

namespace item_view {
namespace {

constexpr Color kUnidentified{1, 0.2f, 0.2f, 1};
constexpr Color kLoss{1, 0, 0, 1};
constexpr Color kGain{0, 0.5f, 1, 1};
constexpr Color kClosedSlot = Color::Grey(0.5f, 0.5f);

struct TraitRow {
    // A view of a literal or of the trait's own name, so a row is to be used while the item lives.
    std::string_view text;
    Color color = kWhite;
    int trait = EquipeCommentDisp::kNoTrait;
};

// The order of the tests matters: an unidentified item answers before its slots are looked at, so
// that not even their number shows. An identified item with three slots and one trait gives the
// trait's name in row 0, "なし" in rows 1 and 2, and the closed text from row 3 on.
TraitRow TraitRowOf(const Ref<ItemData>& item, int slot)
{
    if (!item)
        return {"", kClosedSlot};
    if (!item->m_bCheckFlg)
        return {entries::kUnknown};
    if (slot >= item->m_nSlotNum)
        return {"特性追加不可", kClosedSlot};
    if (!item->m_arrSlot.HasIndex(slot))
        return {"なし"};
    return {item->m_arrSlot[slot]->m_strName, kWhite, item->m_arrSlot[slot]->m_nTypeId};
}

// What goes into a free place displaces nothing. Some of the result may be empty.
List<Ref<ItemData>> DisplacedBy(const ItemData& item)
{
    const Array<Ref<ItemData>>& worn = GameMain::PlayerUnit()->m_arrEquipe;
    const Ref<ItemData>&right = worn[UnitData::C_EQP_RIGHT], &left = worn[UnitData::C_EQP_LEFT];
    switch (item.m_nItemDivEquipe) {
    case ItemData::C_EQP_DIV_HAND:
        // A two-handed item needs both places, so whatever is in either of them goes.
        if (item.m_nItemDivHand == ItemData::C_HAND_TWO)
            return {right, left};
        // A one-handed item replaces the right one only if the left place is taken too, or if the
        // right one is itself two-handed. With a one-handed item on the right and nothing on the
        // left, nothing is lost.
        return {right && (left || right->m_nItemDivHand == ItemData::C_HAND_TWO) ? right : nullptr};
    case ItemData::C_EQP_DIV_HED: return {worn[UnitData::C_EQP_HED]};
    case ItemData::C_EQP_DIV_BODY: return {worn[UnitData::C_EQP_BODY]};
    case ItemData::C_EQP_DIV_FOOT: return {worn[UnitData::C_EQP_FOOT]};
    // The first accessory gives way only when the second place is taken; with just the first worn,
    // the new one counts as an addition.
    case ItemData::C_EQP_DIV_ACS: return {worn[UnitData::C_EQP_ACS2] ? worn[UnitData::C_EQP_ACS1] : nullptr};
    default: return {};
    }
}

template <class StatsOf> Ref<Status> Gain(const ItemData& item, StatsOf statsOf)
{
    // Leaves before statsOf is asked, so that no stats of an item that can't be worn show up as a
    // gain.
    if (!item.IsEquipment())
        return MakeRef<Status>();
    Status lost;
    for (const Ref<ItemData>& displaced : DisplacedBy(item))
        if (displaced)
            lost.AddData(*statsOf(*displaced));
    // The difference is taken on a clone, which leaves the item's own status as it was. A Str of 8
    // in place of a worn 5 ends as 3.
    const Ref<Status> gain = statsOf(item)->Clone();
    gain->DiffData(lost);
    return gain;
}

} // namespace

Color NameColor(const ItemData& item)
{
    return item.m_bCheckFlg ? kWhite : kUnidentified;
}

Color DiffColor(int difference)
{
    return difference < 0 ? kLoss : difference > 0 ? kGain : kWhite;
}

void SetTextColor(Handle<Object> panel, std::string_view path, Color color)
{
    panel->Find(path)->Get<Text>()->SetColor(color);
}

void Label(Handle<Object> entry, std::string_view nameChild, const ItemData& item)
{
    entries::Label(entry, nameChild, item.GetName(), item.Icon());
    SetTextColor(entry, nameChild, NameColor(item));
}

void Describe(Handle<Object> panel, const Paths& paths, const Ref<ItemData>& item)
{
    info::SetPicture(panel, paths.image, item ? item->Icon() : nullptr);
    TextEdit::SetGuiText(panel, paths.name, item ? item->GetName() : "");
    if (!paths.comment.empty())
        TextEdit::SetGuiText(panel, paths.comment, item ? item->GetComment() : "");
    if (!paths.category.empty())
        TextEdit::SetGuiText(panel, paths.category, item ? GameMain::GetItemDivName(*item) : "");
}

void ShowTraits(Handle<Object> panel, const Ref<ItemData>& item)
{
    for (int slot = 0; slot < ItemData::kMostSlots; ++slot) {
        const Handle<Object> row = panel->Find(fmt::format("Type{}Label", slot));
        const TraitRow shown = TraitRowOf(item, slot);
        TextEdit::SetGuiText(row, "Value", shown.text);
        SetTextColor(row, "Value", shown.color);
        SetTextColor(row, "Label", shown.color);
        row->Get<EquipeCommentDisp>()->m_TypeNo = shown.trait;
    }
}

std::array<info::Stat, 9> NineStats(const Status& status)
{
    std::array<info::Stat, 9> stats;
    // The copy returns the position after the seventh stat, so "Hp" lands at index 7 and "Stm" at
    // 8.
    auto next = std::ranges::copy(info::SevenStats(status), stats.begin()).out;
    *next++ = {"Hp", status.m_nMaxHp};
    *next = {"Stm", status.m_nMaxStamina};
    return stats;
}

Ref<Status> RealGain(const ItemData& item)
{
    return Gain(item, [](const ItemData& of) { return of.m_clsRealStatus; });
}

Ref<Status> BaseGain(const ItemData& item)
{
    return Gain(item, [](const ItemData& of) { return of.GetBaseStatus(); });
}

} // namespace item_view
