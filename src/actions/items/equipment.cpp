// The stats, upgrades and traits of a piece of equipment.
#include "actions/item_data.h"

#include "core/equipe_type_data.h"
#include "core/game_main.h"
#include "core/status.h"
#include "engine/base/numbers.h"

namespace {

using Stat = int Status::*;

// The stats that percentages apply to. The maxima of HP and stamina are not among them; MaximaOf
// carries those over unscaled.
constexpr Stat kStats[] = {&Status::m_nStr, &Status::m_nVit, &Status::m_nDex, &Status::m_nAgi,
                           &Status::m_nInt, &Status::m_nMnd, &Status::m_nLuc};

// The stat that an upgrade raises by a point, where it raises the others by a percentage.
Stat MainStat(const ItemData& item)
{
    // An accessory has no main stat. The nullptr equals no entry of kStats, so an upgrade raises
    // all its stats by percentage.
    switch (item.m_nItemDivEquipe) {
    case ItemData::C_EQP_DIV_HAND: return &Status::m_nStr;
    case ItemData::C_EQP_DIV_ACS: return nullptr;
    default: return &Status::m_nVit;
    }
}

int RaisedBy(int percent, int value)
{
    // Rounds up: 10 percent on 15 is 16.5 and gives 17. A base of 0 stays 0 at any percentage.
    return CeilToInt(static_cast<float>(percent + 100) / 100.0f * static_cast<float>(value));
}

Ref<Status> MaximaOf(const Status& base)
{
    const auto status = MakeRef<Status>();
    status->m_nMaxHp = base.m_nMaxHp;
    status->m_nMaxStamina = base.m_nMaxStamina;
    return status;
}

int PriceOfUpgradeFrom(int level)
{
    // The price depends on the level that the step starts from. Going from 4 to 6 costs 100 + 1000
    // = 1100.
    if (level < 5)
        return 100;
    if (level < 10)
        return 1000;
    return level < 20 ? 5000 : 10000;
}

// A saved item follows its row when the data moves it to another category.
void RefreshDivisions(ItemData& item)
{
    // An item whose id has no row any more keeps the categories it was saved with.
    const Ref<ItemData> row = ItemData::GetFromMaster(item.m_nItemId);
    if (!row)
        return;
    item.m_nItemDivMain = row->m_nItemDivMain;
    item.m_nItemDivSub = row->m_nItemDivSub;
    item.m_nItemDivEquipe = row->m_nItemDivEquipe;
    item.m_nItemDivWepon = row->m_nItemDivWepon;
    item.m_nItemDivHand = row->m_nItemDivHand;
}

} // namespace

void ItemData::SetRealStatus(const Ref<ItemData>& target)
{
    // The two rates are added before they are applied, so they do not compound: 25 and 25 on a
    // base of 40 give 60, not 63. The result goes into a new Status, which lets this run again at
    // any time without piling up bonuses.
    const Status& base = *target->m_clsBaseStatus;
    const Ref<Status> real = MaximaOf(base);
    for (const Stat stat : kStats)
        (*real).*stat = RaisedBy((*target->m_clsBaseAddRate).*stat + (*target->m_clsUpgradeAddRate).*stat, base.*stat);

    for (const Ref<EquipeTypeData>& trait : target->m_arrSlot) {
        // Takes the trait's values from its master row, not from the copy in the slot. They are
        // added after the percentages and so are not scaled by them. A trait without a row adds
        // nothing.
        const Ref<EquipeTypeData> row = EquipeTypeData::GetEquipeTypeFromMaster(trait->m_nTypeId);
        if (row && row->m_nTypeEffect == EquipeTypeData::C_TYPE_ADD)
            real->AddData(*row->m_clsStatus);
    }
    target->m_clsRealStatus = real;
    RefreshDivisions(*target);
}

Ref<Status> ItemData::GetBaseStatus() const
{
    // ShiftUpgrades writes the main stat's points into m_clsBaseStatus itself, so they are
    // subtracted here: a base of 13 at +3 counts as 10. The other stats keep their upgrades in
    // m_clsUpgradeAddRate, which is simply left out.
    const Ref<Status> status = MaximaOf(*m_clsBaseStatus);
    for (const Stat stat : kStats) {
        const int gained = stat == MainStat(*this) ? m_nUpgradeNum : 0;
        (*status).*stat = RaisedBy((*m_clsBaseAddRate).*stat, (*m_clsBaseStatus).*stat - gained);
    }
    return status;
}

void ItemData::ShiftUpgrades(int levels)
{
    // Works in both directions, and a negative count undoes the same number of positive levels
    // exactly. Two levels on a hand piece add 2 to Str and 2 * C_ADD_RTE percentage points to the
    // other stats.
    m_nUpgradeNum += levels;
    for (const Stat stat : kStats) {
        if (stat == MainStat(*this))
            (*m_clsBaseStatus).*stat += levels;
        else
            (*m_clsUpgradeAddRate).*stat += C_ADD_RTE * levels;
    }
    // Only the sources have changed so far; m_clsRealStatus follows from them here.
    SetRealStatus(Self());
}

int ItemData::Upgrade(int upgradeNum)
{
    // The price is summed before ShiftUpgrades moves m_nUpgradeNum, the level it starts from. It
    // is only returned, not charged.
    int price = 0;
    for (int i = 0; i < upgradeNum; ++i)
        price += PriceOfUpgradeFrom(m_nUpgradeNum + i);
    ShiftUpgrades(upgradeNum);
    return price;
}

int ItemData::Downgrade(int downgradeNum)
{
    ShiftUpgrades(-downgradeNum);
    return 0;
}

int ItemData::ExecuteEquipeTypeArray(const Ref<UnitData>& equipeUnit, int nEffectNo) const
{
    if (!IsEquipment())
        return 0;
    // Results are not summed. The last trait with a positive result decides, so 3 followed by 2
    // gives 2, and 0 means that no trait answered.
    int answer = 0;
    for (const Ref<EquipeTypeData>& trait : m_arrSlot)
        if (const int result = trait->ExecuteEquipeType(equipeUnit, nEffectNo); result > 0)
            answer = result;
    return answer;
}

bool ItemData::IsCursed() const
{
    return ExecuteEquipeTypeArray(nullptr, EquipeTypeData::C_TYPE_NOROI) != 0;
}

bool ItemData::CurseRelease()
{
    const auto isCurse = [](const Ref<EquipeTypeData>& trait) {
        return trait->m_nTypeEffect == EquipeTypeData::C_TYPE_NOROI;
    };
    // True when at least one trait was removed.
    return m_arrSlot.RemoveIf(isCurse) > 0;
}

Ref<ItemData> ItemData::AcidBreak()
{
    // The result is what remains of the item: itself, or nullptr once it is destroyed, so the
    // caller has to store it back. A protected item returns unchanged and without a message.
    if (ExecuteEquipeTypeArray(nullptr, EquipeTypeData::C_TYPE_ANTI_BREAK) != 0)
        return Self();

    // Kept because Downgrade changes what GetName returns, and the message shows both names.
    const std::string oldName = GetName();
    if (m_nUpgradeNum <= 0) {
        GameMain::SetMessageLog(oldName + "は強酸により破壊された", GameMain::DANGER);
        return nullptr;
    }
    Downgrade(1);
    GameMain::SetMessageLog(oldName + "は強酸により" + GetName() + "になった", GameMain::DANGER);
    return Self();
}
