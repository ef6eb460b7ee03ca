/*
 * Builds skill records from master rows, hands out working copies and settles what a use costs.
 * The row constructor walks three tables that pair a column with a field: numbers, stat factors
 * and texts. GetSkillFromMaster clones the stored record, so callers may rewrite name, turns or
 * factors without touching the master. PayCost gets the trait-adjusted stamina from GetUseStamina
 * and takes it together with the HP, or refuses; the caller runs the skill only after it returns
 * true.
 */
#include "actions/skill_data.h"

#include "actions/item_data.h"
#include "actions/skills/steps.h"
#include "core/master_row.h"
#include "core/skill_tag_data.h"

#include <utility>

using namespace skills;

namespace {

constexpr const char* kNameColor = "#FF8000";

// A new numeric column needs just a line here, since the constructor loops over the table. The
// targets are members of SkillData itself; those in kFactorColumns belong to its Status.
constexpr std::pair<int, int SkillData::*> kNumberColumns[] = {
    {SkillData::C_DATA_COL_ID_JOB, &SkillData::m_nSkillIdJob},
    {SkillData::C_DATA_COL_ID_SKL, &SkillData::m_nSkillIdSkill},
    {SkillData::C_DATA_COL_DIV, &SkillData::m_nSkillDiv},
    {SkillData::C_DATA_COL_TAG, &SkillData::m_nSkillTag},
    {SkillData::C_DATA_COL_IMGBASE, &SkillData::m_nImageBase},
    {SkillData::C_DATA_COL_IMAGE, &SkillData::m_nImageIndex},
    {SkillData::C_DATA_COL_EFFECT, &SkillData::m_nEffectNo},
    {SkillData::C_DATA_COL_HP, &SkillData::m_nHP},
    {SkillData::C_DATA_COL_STAMINA, &SkillData::m_nStamina},
    {SkillData::C_DATA_COL_BUF, &SkillData::m_nBuffId},
    {SkillData::C_DATA_COL_WEP, &SkillData::m_nWeponDiv},
    {SkillData::C_DATA_COL_ITM_NUM, &SkillData::m_nItemNum},
    {SkillData::C_DATA_COL_TRN_NUM, &SkillData::m_nTurnNum},
    {SkillData::C_DATA_COL_ITM_ID, &SkillData::m_nItemId},
    {SkillData::C_DATA_COL_EXTRA_DATA, &SkillData::m_nExtraValue},
    {SkillData::C_DATA_COL_EFT_IDX, &SkillData::m_nEffectIndex},
    {SkillData::C_DATA_COL_EFT_STS, &SkillData::m_nEffectStart},
    {SkillData::C_DATA_COL_EFT_FRM, &SkillData::m_nEffectFrame},
    {SkillData::C_DATA_COL_EFT_ADD, &SkillData::m_nEffectAdd},
    {SkillData::C_DATA_COL_FLY_IDX, &SkillData::m_nFlyingIndex},
};

constexpr std::pair<int, int Status::*> kFactorColumns[] = {
    {SkillData::C_DATA_COL_NOW_HP, &Status::m_nNowHp},
    {SkillData::C_DATA_COL_MAX_HP, &Status::m_nMaxHp},
    {SkillData::C_DATA_COL_NOW_STAMINA, &Status::m_nNowStamina},
    {SkillData::C_DATA_COL_MAX_STAMINA, &Status::m_nMaxStamina},
    {SkillData::C_DATA_COL_STR, &Status::m_nStr},
    {SkillData::C_DATA_COL_VIT, &Status::m_nVit},
    {SkillData::C_DATA_COL_DEX, &Status::m_nDex},
    {SkillData::C_DATA_COL_AGI, &Status::m_nAgi},
    {SkillData::C_DATA_COL_INT, &Status::m_nInt},
    {SkillData::C_DATA_COL_MND, &Status::m_nMnd},
    {SkillData::C_DATA_COL_LUC, &Status::m_nLuc},
    {SkillData::C_DATA_COL_ATK_RTE, &Status::m_nAtackRate},
    {SkillData::C_DATA_COL_DEF_RTE, &Status::m_nDefenceRate},
    {SkillData::C_DATA_COL_ARW_RTE, &Status::m_nArrowRate},
    {SkillData::C_DATA_COL_BLT_RTE, &Status::m_nBulletRate},
    {SkillData::C_DATA_COL_MGC_RTE, &Status::m_nMagicRate},
    {SkillData::C_DATA_COL_ITM_RTE, &Status::m_nItemRate},
    {SkillData::C_DATA_COL_TRP_RTE, &Status::m_nTrapRate},
    {SkillData::C_DATA_COL_STM_RTE, &Status::m_nStaminaRate},
    {SkillData::C_DATA_COL_GET_EXP, &Status::m_nGetExpRate},
    {SkillData::C_DATA_COL_GET_JOB, &Status::m_nGetJobExpRate},
    {SkillData::C_DATA_COL_GET_GLD, &Status::m_nGetGoldRate},
};

constexpr std::pair<int, std::string SkillData::*> kTextColumns[] = {
    {SkillData::C_DATA_COL_NAME, &SkillData::m_strName},
    {SkillData::C_DATA_COL_COMMENT, &SkillData::m_strComment},
    {SkillData::C_DATA_COL_FLY_COL, &SkillData::m_strFlyingColor},
};

} // namespace

SkillData::SkillData() : m_clsStatus(MakeRef<Status>()) {}

// Delegating to the default constructor creates m_clsStatus, which the factor loop below writes
// through.
SkillData::SkillData(const MasterRow& row) : SkillData()
{
    // The field's present value is the fallback, so a column without a number keeps the default
    // from the header; m_nWeponDiv, for one, stays -1.
    for (const auto& [column, field] : kNumberColumns)
        this->*field = row.IntOr(column, this->*field);
    Status& factors = *m_clsStatus;
    for (const auto& [column, field] : kFactorColumns)
        factors.*field = row.IntOr(column, factors.*field);
    for (const auto& [column, field] : kTextColumns)
        if (row.Has(column))
            this->*field = row.Text(column);
}

Ref<SkillData> SkillData::Clone() const
{
    const Ref<SkillData> copy = MakeRef<SkillData>(*this);
    // Copying the record copies only the reference to the Status. Without its own clone, a change
    // to the copy's factors would reach the master and every other copy made from it.
    copy->m_clsStatus = m_clsStatus->Clone();
    // These belong to one launch, so a new copy must not inherit them from a skill already in
    // flight.
    copy->m_Money = copy->m_BulletNum = copy->m_CurseDamage = 0;
    return copy;
}

Ref<SkillData> SkillData::GetSkillFromMaster(int nSkillId)
{
    const Ref<SkillData> master = GameMain::m_SkillMaster_dic.GetOr(nSkillId);
    return master ? master->Clone() : nullptr;
}

Sprite SkillData::GetImage() const
{
    // m_nImageIndex counts within whichever list m_nImageBase selects, so the two have to be
    // changed together.
    return (m_nImageBase != 0 ? ItemData::m_arrIcon : m_arrIcon)[m_nImageIndex];
}

std::string SkillData::GetName_Color() const
{
    return GameMain::SetColor(m_strName, kNameColor);
}

// The order matters: each halving drops its remainder.
int SkillData::GetUseStamina(const Ref<UnitData>& ud) const
{
    // The trait adds 50 points to the rate before it is applied, so 100 becomes 150, and the later
    // steps work on the resulting cost.
    int rate = Stats(ud).m_nStaminaRate;
    if (m_nSkillTag == SkillTagData::C_TAG_A_MAGIC && ud->HasTrait(Status::C_TYP_BOOST_SPELL))
        rate += 50;
    int cost = AtRate(rate, m_nStamina);

    // Replaces the cost outright, whatever the rate made of it; the steps below can still change
    // the 1.
    if (m_nSkillIdSkill == kBeginnerSpell && ud->HasTrait(Status::C_TYP_BIGINER_ROD))
        cost = 1;
    if (m_nItemId == ItemData::C_ARROW && ud->HasTrait(Status::C_TYP_DIANA))
        cost /= 2;
    // Halved first, then doubled: with both traits a cost of 5 becomes 2 and then 4. Swapping the
    // two steps would give 10 and then 5.
    if (m_nEffectNo == C_ECT_CALL_DOLL && ud->HasTrait(Status::C_TYP_MAGIC_LINE))
        cost /= 2;
    if (m_nEffectNo == C_ECT_CALL_DOLL && ud->HasTrait(Status::C_TYP_MAHOU_ITO))
        cost *= 2;
    if (m_nItemId == ItemData::C_BULLET && ud->HasTrait(Status::C_TYP_QUICK_RELOAD))
        cost *= 2;
    if (m_nEffectNo == C_ECT_COPY_ITEM && ud->HasTrait(Status::C_TYP_QUICK_WRITE))
        cost *= 2;
    // The opposite order to the doll skills: with both traits 5 becomes 10 and then 5, so nothing
    // is lost to rounding.
    if (m_nEffectNo == C_ECT_FRIEND_BUFF && ud->HasTrait(Status::C_TYP_ONISHOGUN))
        cost *= 2;
    if (m_nEffectNo == C_ECT_FRIEND_BUFF && ud->HasTrait(Status::C_TYP_KOURITSU_UNYOU))
        cost /= 2;
    return cost;
}

bool SkillData::PayCost(const Ref<UnitData>& ud) const
{
    // Both checks come before either deduction, so a refusal leaves the unit unchanged. The
    // stamina is worked out once, so the amount tested is the amount taken.
    const int stamina = GetUseStamina(ud);
    Status& stats = Stats(ud);
    if (stats.m_nNowStamina < stamina) {
        Log("スタミナが足りないため発動しない");
        return false;
    }
    // Stamina may be used up to the last point, but HP may not: a cost of 10 is refused at 10 HP
    // and leaves 1 at 11. The user cannot die of the cost.
    if (m_nHP >= stats.m_nNowHp) {
        Log("HPが足りないため発動しない");
        return false;
    }
    stats.m_nNowStamina -= stamina;
    stats.m_nNowHp -= m_nHP;
    return true;
}
