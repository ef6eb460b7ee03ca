/*
 * Sets, reads and combines the fields of a stat block. A text entry is split into a code and a
 * value; the code is mapped to a pointer to member, and the int or 64-bit field behind it is
 * changed. Whole blocks are combined through tables of such pointers, so a field that neither a
 * table nor a method names takes no part: level and experience stay as they are when blocks are
 * added or subtracted.
 */
#include "core/status.h"

#include "core/master_row.h"
#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "units/buff_data.h"

namespace {

using IntField = int Status::*;
using LongField = std::int64_t Status::*;

constexpr int kNeutralRate = 100;

// The order is that of the codes from C_SET_DAT_STR on and of the columns that SetHpAndStats
// reads, so entries must not be moved.
constexpr IntField kStats[] = {&Status::m_nStr, &Status::m_nVit, &Status::m_nDex, &Status::m_nAgi,
                               &Status::m_nInt, &Status::m_nMnd, &Status::m_nLuc};
constexpr IntField kHp[] = {&Status::m_nNowHp, &Status::m_nMaxHp};
constexpr IntField kStamina[] = {&Status::m_nNowStamina, &Status::m_nMaxStamina};
constexpr IntField kRates[] = {&Status::m_nAtackRate,  &Status::m_nDefenceRate, &Status::m_nArrowRate,
                               &Status::m_nBulletRate, &Status::m_nMagicRate,   &Status::m_nItemRate,
                               &Status::m_nStaminaRate};
constexpr IntField kBonuses[] = {&Status::m_nTrapRate, &Status::m_nGetExpRate, &Status::m_nGetJobExpRate,
                                 &Status::m_nGetGoldRate};

IntField IntFieldOf(int code)
{
    switch (code) {
    case Status::C_SET_DAT_NHP: return &Status::m_nNowHp;
    case Status::C_SET_DAT_MHP: return &Status::m_nMaxHp;
    case Status::C_SET_DAT_NSTA: return &Status::m_nNowStamina;
    case Status::C_SET_DAT_MSTA: return &Status::m_nMaxStamina;
    case Status::C_SET_DAT_LVL: return &Status::m_nLevel;
    }
    // Code 10 gives kStats[2], which is m_nDex. The null for other codes makes callers try the
    // 64-bit fields.
    const bool isStat = code >= Status::C_SET_DAT_STR && code <= Status::C_SET_DAT_LUC;
    return isStat ? kStats[code - Status::C_SET_DAT_STR] : nullptr;
}

LongField LongFieldOf(int code)
{
    switch (code) {
    case Status::C_SET_DAT_EXP: return &Status::m_lExp;
    case Status::C_SET_DAT_AEXP: return &Status::m_lAllExp;
    case Status::C_SET_DAT_GLD: return &Status::m_lGold;
    default: return nullptr;
    }
}

struct CodeAndValue {
    int code;
    std::int64_t value;
};

// The value of a trait's entry is not read, and need not be a number.
CodeAndValue Parse(std::string_view text)
{
    const List<std::string> pieces = Split(text, ';');
    const int code = ParseInt(pieces[Status::C_DATA_COL_INDEX]);
    // "8;25" gives {8, 25}. A missing second piece throws from the list's index check, except for
    // a trait, where it is not read.
    return {code, code == Status::C_SET_DAT_TYP ? 0 : ParseLong(pieces[Status::C_DATA_COL_DATA])};
}

// Adds (sign 1) or subtracts (sign -1) the fields that are plain amounts.
void CombineAmounts(Status& to, const Status& other, int sign)
{
    const auto combine = [&](const auto& fields) {
        for (const IntField field : fields)
            to.*field += sign * other.*field;
    };
    combine(kHp);
    combine(kStamina);
    combine(kStats);
    to.m_lGold += sign * other.m_lGold;
}

} // namespace

Ref<Status> Status::CreateAddData(int add)
{
    const auto bonus = MakeRef<Status>();
    // With add 3 this is 300 HP and 30 of each stat. The rates keep their neutral defaults, so
    // adding the block leaves them alone.
    bonus->m_nNowHp = bonus->m_nMaxHp = 100 * add;
    for (const IntField stat : kStats)
        (*bonus).*stat = 10 * add;
    return bonus;
}

Ref<Status> Status::Clone() const
{
    const auto copy = MakeRef<Status>(*this);
    // Only the copy's list is emptied; the copy keeps its traits and long effects.
    copy->m_arrBuffer.Clear();
    return copy;
}

void Status::SetData(std::string_view strData)
{
    const auto [code, value] = Parse(strData);
    SetData(code, value);
}

void Status::SetData(const List<std::string>& strDataArray)
{
    for (const std::string& entry : strDataArray)
        SetData(entry);
}

void Status::SetData(int nIndex, std::int64_t lData)
{
    // A code that names no field, such as that of a trait, is ignored.
    if (const IntField narrow = IntFieldOf(nIndex))
        this->*narrow = static_cast<int>(lData);
    else if (const LongField wide = LongFieldOf(nIndex))
        this->*wide = lData;
}

int Status::GetData(int nIndex) const
{
    if (const IntField narrow = IntFieldOf(nIndex))
        return this->*narrow;
    const LongField wide = LongFieldOf(nIndex);
    return wide ? static_cast<int>(this->*wide) : 0;
}

void Status::SetHpAndStats(const MasterRow& row, int firstColumn)
{
    int column = firstColumn;
    // With firstColumn 5, the maximum comes from column 5 and the stats from 6 to 12. Current HP
    // is not touched.
    m_nMaxHp = row.Int(column);
    for (const IntField stat : kStats)
        this->*stat = row.Int(++column);
}

void Status::AddData(std::string_view strData)
{
    const auto [code, value] = Parse(strData);
    AddData(code, value);
    if (code == C_SET_DAT_NSTA)
        m_nNowStamina = std::min(m_nNowStamina, m_nMaxStamina);
}

void Status::AddData(const List<std::string>& strDataArray)
{
    // Entries apply in order, so a maximum raised by an earlier entry already limits a later one.
    for (const std::string& entry : strDataArray)
        AddData(entry);
}

void Status::AddData(int nIndex, std::int64_t lData)
{
    if (const IntField field = IntFieldOf(nIndex))
        this->*field += static_cast<int>(lData);
    else if (nIndex == C_SET_DAT_GLD)
        m_lGold += lData;
    else
        SetData(nIndex, lData);

    // Only the top is limited: 90 of 100 plus 30 gives 100, while a negative amount may take HP
    // below 0.
    if (nIndex == C_SET_DAT_NHP)
        m_nNowHp = std::min(m_nNowHp, m_nMaxHp);
}

void Status::AddData(const Status& clsStatus)
{
    CombineAmounts(*this, clsStatus, 1);
    // Each rate counts by its distance from 100: 120 and 110 give 130.
    for (const IntField rate : kRates)
        this->*rate += clsStatus.*rate - kNeutralRate;
    for (const IntField bonus : kBonuses)
        this->*bonus += clsStatus.*bonus;
    m_arrBuffer.AddAll(clsStatus.m_arrBuffer);
    for (const auto& trait : clsStatus.m_arrTypeList)
        AddTypeList(trait.key);
}

void Status::DiffData(const Status& clsStatus)
{
    // Takes back the amounts only; rates, bonuses, effects and traits that AddData merged stay.
    CombineAmounts(*this, clsStatus, -1);
}

// A field of 50 with 25 in the other block gains 12.5, cut to 12, and becomes 62. Stamina is
// multiplied instead: 250 in the other block triples it, and 99 changes nothing.
void Status::MultipliedData(const Status& clsStatus)
{
    const auto raise = [&](IntField field) {
        this->*field += TruncateToInt(static_cast<float>(clsStatus.*field) / 100.0f * static_cast<float>(this->*field));
    };
    for (const IntField field : kHp)
        raise(field);
    for (const IntField field : kStats)
        raise(field);
    raise(&Status::m_nRegene);

    // For stamina only whole hundreds count.
    for (const IntField field : kStamina)
        this->*field *= clsStatus.*field / 100 + 1;
}

bool Status::CheckBuffList(int div) const
{
    return m_arrBuffer.Any([div](const Ref<BuffData>& buff) { return buff->m_nDiv == div; });
}

bool Status::CheckBuffList(std::string_view strName) const
{
    return m_arrBuffer.Any([strName](const Ref<BuffData>& buff) { return buff->m_strName == strName; });
}
