/*
 * Reads the traits that equipment can carry and applies their effects. CreateEquipeType gives an
 * item its own copy of a master row, and ExecuteEquipeType matches the copy's effect number, then
 * takes the values from the master again by id. Depending on the effect, the call returns a
 * number, changes the wearer's m_clsRealStatus, or counts a kill in the copy until the bound item
 * grows.
 */
#include "core/equipe_type_data.h"

#include "actions/item_data.h"
#include "core/game_main.h"
#include "core/job.h"
#include "core/master_row.h"
#include "core/status.h"
#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "units/unit_data.h"

namespace {

// What a stat block holds when it changes nothing.
const Status kNeutral;

void GrantTraits(Status& wearer, const EquipeTypeData& master)
{
    // Splitting an empty text would still give one empty piece, which is no number.
    if (master.m_strExtraValue.empty())
        return;
    for (const std::string& trait : Split(master.m_strExtraValue, ','))
        wearer.AddTypeList(ParseInt(trait));
}

// The row's stats and rates reach the wearer through the item's own block.
void Add(Status& wearer, const EquipeTypeData& master)
{
    // The constructor added the row's value to the neutral one, so the neutral part comes off
    // again: if neutral were 10 and the row said 3, the master would hold 13 and the wearer gain
    // 3.
    wearer.m_nRegene += master.m_clsStatus->m_nRegene - kNeutral.m_nRegene;
    wearer.m_nWalkStamina += master.m_clsStatus->m_nWalkStamina;
    GrantTraits(wearer, master);
}

void Multiply(Status& wearer, const EquipeTypeData& master)
{
    wearer.MultipliedData(*master.m_clsStatus);
    wearer.m_nGetExpRate += master.m_clsStatus->m_nGetExpRate;
    GrantTraits(wearer, master);
}

// Such a row keeps its job division in the stamina column.
void FavourJob(UnitData& wearer, const EquipeTypeData& master)
{
    if (wearer.m_clsJob->m_nJobDiv == master.m_clsStatus->m_nWalkStamina)
        GrantTraits(*wearer.m_clsRealStatus, master);
}

} // namespace

EquipeTypeData::EquipeTypeData() : m_clsStatus(MakeRef<Status>()) {}

EquipeTypeData::EquipeTypeData(const MasterRow& row) : EquipeTypeData()
{
    m_nTypeId = ConvInt(row, C_DATA_ID);
    m_strName = row.Text(C_DATA_NAME);
    m_strComment = row.Text(C_DATA_COMMENT);
    m_nTypeEffect = ConvInt(row, C_DATA_EFT_TYPE);
    m_nReleaseNo = ConvInt(row, C_DATA_RLS_NO);
    m_strExtraValue = row.Text(C_DATA_VALUE);
    m_nPopRate = ConvInt(row, C_DATA_POP_RATE);

    Status& values = *m_clsStatus;
    values.m_nMaxHp = ConvInt(row, C_DATA_HP);
    // Relies on the columns and the status indices running in the same order: column C_DATA_STR +
    // 2 fills C_SET_DAT_STR + 2.
    for (int column = C_DATA_STR; column <= C_DATA_LUC; ++column)
        values.SetData(Status::C_SET_DAT_STR + column - C_DATA_STR, ConvInt(row, column));
    values.m_nGetExpRate = ConvInt(row, C_DATA_EXP);
    values.m_nWalkStamina = ConvInt(row, C_DATA_STM_MINUS);
    // These come on top of their neutral values.
    values.m_nMagicRate += ConvInt(row, C_DATA_MAT);
    values.m_nRegene += ConvInt(row, C_DATA_REGENE);
    values.m_nArrowRate += ConvInt(row, C_DATA_ARROW_DMG);
    values.m_nBulletRate += ConvInt(row, C_DATA_BULLET_DMG);
}

// Text that is no number counts as 0, but a missing column still throws in Text.
int EquipeTypeData::ConvInt(const MasterRow& row, int index)
{
    return TryParseInt(row.Text(index)).value_or(0);
}

Ref<EquipeTypeData> EquipeTypeData::GetEquipeTypeFromMaster(int index)
{
    return GameMain::m_EquipeTypeMaster.FindIf([index](const auto& trait) { return trait->m_nTypeId == index; });
}

// m_arrPopTable holds running totals, and the first one above the draw wins: with 10, 30 and 60, a
// draw of 12 gives index 1. The table must not be empty, since its last total bounds the draw.
int EquipeTypeData::GetNewEquipeTypeIndex()
{
    const int draw = GameMain::rnd.Next(0, m_arrPopTable.Last());
    return std::max(0, m_arrPopTable.IndexIf([draw](int total) { return draw < total; }));
}

Ref<EquipeTypeData> EquipeTypeData::CreateEquipeType(const Ref<ItemData>& target) const
{
    const Ref<EquipeTypeData> copy = EquipeTypeClone();
    copy->m_EquipeItem = target;
    return copy;
}

Ref<EquipeTypeData> EquipeTypeData::EquipeTypeClone() const
{
    const auto copy = MakeRef<EquipeTypeData>(*this);
    // The plain copy shares the original's Status through its Ref, so without this a change to one
    // would show in both.
    copy->m_clsStatus = m_clsStatus->Clone();
    copy->m_nKillNum = copy->m_nUpgradeNum = 0;
    copy->m_EquipeItem = nullptr;
    return copy;
}

// Returns 0 both when the effect does not match and when it has been applied to the unit or the
// kill count. The unit may be null except for C_TYPE_ADD, C_TYPE_MLP and C_TYPE_JOB, which
// dereference it.
int EquipeTypeData::ExecuteEquipeType(const Ref<UnitData>& equipeUnit, int nEffectNo)
{
    const Ref<EquipeTypeData> master = nEffectNo == m_nTypeEffect ? GetEquipeTypeFromMaster(m_nTypeId) : nullptr;
    if (!master)
        return 0;

    switch (nEffectNo) {
    case C_TYPE_ANTI_BREAK:
    case C_TYPE_NOROI: return 1;
    case C_TYPE_SELL: return ParseInt(master->m_strExtraValue);
    case C_TYPE_ADD: Add(*equipeUnit->m_clsRealStatus, *master); break;
    case C_TYPE_MLP: Multiply(*equipeUnit->m_clsRealStatus, *master); break;
    case C_TYPE_JOB: FavourJob(*equipeUnit, *master); break;
    case C_TYPE_GROW: CountKill(); break;
    }
    return 0;
}

// The growths take 6, 16, 26 ... kills. A trait that is bound to no item has nothing to grow.
void EquipeTypeData::CountKill()
{
    const Ref<ItemData> item = m_EquipeItem.Lock();
    if (!item || item->m_nUpgradeNum >= item->m_nUpgradeLimit)
        return;
    // The trait's own m_nUpgradeNum sets the mark, not the item's. The count goes up before the
    // test, so the first growth comes when 6 exceeds 5, the second when 16 exceeds 15.
    if (++m_nKillNum <= 10 * m_nUpgradeNum + 5)
        return;

    // Read before Upgrade, so that the message can set the old name against the new one.
    const std::string before = item->GetName();
    m_nKillNum = 0;
    ++m_nUpgradeNum;
    item->Upgrade(1);
    GameMain::SetMessageLog(before + "は成長して" + item->GetName_Color() + "になった");
}
