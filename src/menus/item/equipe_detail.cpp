/*
 * Fills the popup with one item's texts, stats and traits when it starts. Every stat passes
 * through SetStats, which makes a path from panel, stat name and text name, then writes the number
 * and its colour there. m_TargetItem must be set before Start runs, as Start dereferences it at
 * once.
 */
#include "menus/item/equipe_detail.h"

#include "actions/item_data.h"
#include "core/popups.h"
#include "core/status.h"
#include "core/text_edit.h"
#include "engine/scene/registry.h"
#include "menus/widgets/item_view.h"

#include <fmt/format.h>

namespace {

constexpr item_view::Paths kDescription{"ItemInfPanel/InfItemImage", "ItemInfPanel/InfItemName",
                                        "ItemInfPanel/InfItemComment", "TypeLabel/Value"};

const auto registered = Register<EquipeDetail>("EquipeDetail").Handler("CloseDisp", &EquipeDetail::CloseDisp);

} // namespace

void EquipeDetail::Start()
{
    const Handle<Object> popup = Owner();
    const ItemData& item = *m_TargetItem;
    // Has to come before m_clsRealStatus is read below. item refers to the same object, so it sees
    // what this call stores.
    ItemData::SetRealStatus(m_TargetItem);

    item_view::Describe(popup, kDescription, m_TargetItem);
    TextEdit::SetGuiText(popup, "UpgradeLabel/Value", fmt::format("{} / {}", item.m_nUpgradeNum, item.m_nUpgradeLimit));
    TextEdit::SetGuiText(popup, "SelLabel/Value", fmt::format("{}G", item.m_nSelPrice));

    SetStatusString("NowStStPanel", "Value", *item.m_clsRealStatus);
    SetDiffString("NowStStPanel", "Diff", *GetRealDiffStatus());
    SetStatusString("BaseStStPanel", "Value", *item.GetBaseStatus());
    SetDiffString("BaseStStPanel", "Diff", *GetBaseDiffStatus());
    item_view::ShowTraits(popup->Find("EquipeTypePanel"), m_TargetItem);
}

void EquipeDetail::SetStatusString(std::string_view setTo1, std::string_view setTo2, const Status& sts) const
{
    SetStats(setTo1, setTo2, sts, "{:+}");
}

void EquipeDetail::SetDiffString(std::string_view setTo1, std::string_view setTo2, const Status& sts) const
{
    SetStats(setTo1, setTo2, sts, "({:+})");
}

void EquipeDetail::SetStats(std::string_view panel, std::string_view text, const Status& status,
                            std::string_view format) const
{
    // With panel "NowStStPanel" and text "Diff", a Str stat of 5 goes to
    // "NowStStPanel/StrLabel/Diff" as "(+5)". SetStatusString would write the same stat as "+5",
    // and a zero as "+0".
    for (const info::Stat& stat : item_view::NineStats(status)) {
        const std::string path = fmt::format("{}/{}Label/{}", panel, stat.name, text);
        // fmt checks plain format strings at compile time; this one arrives as a parameter and so
        // needs fmt::runtime.
        TextEdit::SetGuiText(Owner(), path, fmt::format(fmt::runtime(format), stat.value));
        SetDiffColor(path, stat.value);
    }
}

void EquipeDetail::SetDiffColor(std::string_view strName, int nValue) const
{
    item_view::SetTextColor(Owner(), strName, item_view::DiffColor(nValue));
}

Ref<Status> EquipeDetail::GetRealDiffStatus() const
{
    return item_view::RealGain(*m_TargetItem);
}

Ref<Status> EquipeDetail::GetBaseDiffStatus() const
{
    return item_view::BaseGain(*m_TargetItem);
}

// A dialog beneath keeps the layer and the lock.
void EquipeDetail::CloseDisp()
{
    popups::Close(Owner());
}
