// The rows of Card.txt, and how a card is shown.
#include "actions/card_data.h"

#include "core/game_main.h"
#include "core/master_row.h"
#include "core/status.h"

namespace {

constexpr const char* kCardColor = "#FF8000";

// Stands in for a missing cell, as IntOr does for numbers.
std::string TextOrNothing(const MasterRow& row, int column)
{
    return row.Has(column) ? row.Text(column) : "";
}

Ref<Status> ReadStatus(const MasterRow& row)
{
    // Pairs each column with the Status field it fills, so a new stat needs just one more entry.
    // The walk column is absent because it goes to the card's own m_nWalk.
    constexpr std::pair<int, int Status::*> kColumns[] = {
        {CardData::C_DATA_COL_NOW_HP, &Status::m_nNowHp},
        {CardData::C_DATA_COL_MAX_HP, &Status::m_nMaxHp},
        {CardData::C_DATA_COL_NOW_STM, &Status::m_nNowStamina},
        {CardData::C_DATA_COL_MAX_STM, &Status::m_nMaxStamina},
        {CardData::C_DATA_COL_STR, &Status::m_nStr},
        {CardData::C_DATA_COL_VIT, &Status::m_nVit},
        {CardData::C_DATA_COL_DEX, &Status::m_nDex},
        {CardData::C_DATA_COL_AGI, &Status::m_nAgi},
        {CardData::C_DATA_COL_INT, &Status::m_nInt},
        {CardData::C_DATA_COL_MND, &Status::m_nMnd},
        {CardData::C_DATA_COL_LUC, &Status::m_nLuc},
        {CardData::C_DATA_COL_GET_EXP, &Status::m_nGetExpRate},
        {CardData::C_DATA_COL_GET_GLD, &Status::m_nGetGoldRate},
        {CardData::C_DATA_COL_ARW_RTE, &Status::m_nArrowRate},
        {CardData::C_DATA_COL_BLT_RTE, &Status::m_nBulletRate},
        {CardData::C_DATA_COL_MGC_RTE, &Status::m_nMagicRate},
    };
    const auto status = MakeRef<Status>();
    // The field's present value serves as the fallback, so a missing cell keeps the default of
    // Status, whatever that is, and is not forced to 0.
    for (const auto& [column, field] : kColumns)
        (*status).*field = row.IntOr(column, (*status).*field);
    return status;
}

} // namespace

// Gives even a blank card a status, because CardDataClone and the effects use it without a null
// check.
CardData::CardData() : m_clsStatus(MakeRef<Status>()) {}

CardData::CardData(const MasterRow& row)
{
    // Each cell may be missing, and a missing number becomes 0. A row without type and effect is
    // therefore a summon card, and without extra data it summons nobody.
    m_nCardIdJob = row.IntOr(C_DATA_COL_ID_JOB, 0);
    m_nCardIdCard = row.IntOr(C_DATA_COL_ID_CARD, 0);
    m_strName = TextOrNothing(row, C_DATA_COL_NAME);
    m_nCardType = row.IntOr(C_DATA_COL_TYPE, 0);
    m_nEffectNo = row.IntOr(C_DATA_COL_EFFECT, 0);
    m_nPayNo = row.IntOr(C_DATA_COL_PAY_NO, 0);
    m_nSkillNo = row.IntOr(C_DATA_COL_SKILL_NO, 0);
    m_strSummonName = TextOrNothing(row, C_DATA_COL_SMN_NAME);
    m_nSummonLevel = row.IntOr(C_DATA_COL_SMN_LV, 0);
    m_nAiNo = row.IntOr(C_DATA_COL_AI, 0);
    m_nEye = row.IntOr(C_DATA_COL_EYE, 0);
    m_nJobNo = row.IntOr(C_DATA_COL_JOB, 0);
    m_nImageFrom = row.IntOr(C_DATA_COL_IMAGE_FROM, 0);
    m_nImageNo = row.IntOr(C_DATA_COL_IMAGE_NO, 0);
    m_clsStatus = ReadStatus(row);
    m_nWalk = row.IntOr(C_DATA_COL_WALK, 0);
    m_nExtraValue = row.IntOr(C_DATA_COL_EXTRA_DATA, 0);
    m_nHaiki = row.IntOr(C_DATA_COL_HAIKI, 0);
    m_nLimitNum = row.IntOr(C_DATA_COL_LIMIT, 0);
    m_strComment = TextOrNothing(row, C_DATA_COL_COMMENT);
    m_strSpecialComment = TextOrNothing(row, C_DATA_COL_SPECIAL_COMMENT);
}

Ref<CardData> CardData::GetFromMaster(int cardIndex)
{
    // Searches by card id, not by position in the list, and the first match wins. Callers that use
    // the result directly must pass an id that has a row.
    const Ref<CardData> row =
        GameMain::m_CardMaster.FindIf([=](const Ref<CardData>& card) { return card->m_nCardIdCard == cardIndex; });
    return row ? row->CardDataClone() : nullptr;
}

Ref<CardData> CardData::CardDataClone() const
{
    const auto copy = MakeRef<CardData>(*this);
    // Copying the card copies only the reference to its status. Without this clone, a change to
    // the copy's stats would also change the master row.
    copy->m_clsStatus = m_clsStatus->Clone();
    return copy;
}

std::string CardData::GetName_Color() const
{
    return GameMain::SetColor(m_strName, kCardColor);
}

Sprite CardData::GetSprite() const
{
    // The type is used as an index unchecked, so m_CardImage must be filled and hold an entry for
    // it.
    return m_CardImage[m_nCardType];
}

std::string CardData::GetTypeName() const
{
    switch (m_nCardType) {
    case C_TYPE_SUMMON: return "召喚カード";
    case C_TYPE_ATTACK: return "攻撃カード";
    case C_TYPE_EXTRA: return "特殊カード";
    case C_TYPE_WAIT: return "伏せカード";
    case C_TYPE_OTHER: return "その他カード";
    default: return "";
    }
}

std::string CardData::GetComment() const
{
    // Any value other than 0 adds the notice that the card cannot be used again during the run.
    return m_nHaiki != 0 ? m_strComment + "\n※このカードは使用後、探索中再使用不可" : m_strComment;
}
