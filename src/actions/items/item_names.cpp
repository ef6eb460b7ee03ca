// How an item is called and described, by what the player knows of it.
#include "actions/item_data.h"

#include "core/game_main.h"

#include <fmt/format.h>

namespace {

constexpr const char* kUnidentifiedColor = "#999999";
constexpr const char* kCursedColor = "#FF00FF";
constexpr const char* kItemColor = "#FFFF00";
constexpr const char* kWarningColor = "#f00";

std::string BareName(const ItemData& item)
{
    // Returns before the curse and the upgrade level are looked at, so neither shows in the name
    // of an unidentified item.
    if (!item.m_bCheckFlg)
        return item.IsEquipment() ? "(未鑑定)" + item.m_strDispName : item.m_strDispName;

    // A cursed item at level 3 reads (呪)name+3. Level 0 gets no suffix.
    std::string name = item.IsCursed() ? "(呪)" + item.m_strRealName : item.m_strRealName;
    if (item.m_nUpgradeNum > 0)
        name += fmt::format("+{}", item.m_nUpgradeNum);
    return name;
}

} // namespace

std::string ItemData::GetName() const
{
    // For a box m_nUseCnt is its capacity, so two items in a box for five show as [2/5]. For other
    // items it is the number of uses, shown from 2 upwards.
    if (IsBox())
        return fmt::format("{}[{}/{}]", BareName(*this), m_arrBox.Count(), m_nUseCnt);
    return m_nUseCnt > 1 ? fmt::format("{}[{}]", BareName(*this), m_nUseCnt) : BareName(*this);
}

std::string ItemData::GetName_Color() const
{
    // The colour for a curse appears only after identification; before that it would give the
    // curse away.
    if (!m_bCheckFlg)
        return GameMain::SetColor(GetName(), kUnidentifiedColor);
    return GameMain::SetColor(GetName(), IsCursed() ? kCursedColor : kItemColor);
}

std::string ItemData::GetComment() const
{
    std::string text = m_bCheckFlg ? m_strRealComment : m_strDispComment;
    // The warning does not depend on m_bCheckFlg, so the player learns that an item will vanish
    // even before knowing what it is.
    if (m_nHozonFlg != C_DELETE_NONE) {
        const char* warning = m_nHozonFlg == C_DELETE_DUNGEON ? "※このアイテムはダンジョン脱出時に消滅する"
                                                              : "※このアイテムは階層移動時に消滅する";
        text += "\n" + GameMain::SetColor(warning, kWarningColor) + "\n";
    }
    if (IsBox()) {
        text += "\n";
        // Positions are shown from 1. GetName keeps unidentified contents under their display
        // names here as well.
        for (int i = 0; i < m_arrBox.Count(); ++i)
            text += fmt::format("【{}番目】{}\n", i + 1, m_arrBox[i]->GetName());
    }
    return text;
}

std::string ItemData::GetPrice() const
{
    // Hidden until identified, as a price could reveal the kind.
    return m_bCheckFlg ? std::to_string(m_nSelPrice) : "???";
}
