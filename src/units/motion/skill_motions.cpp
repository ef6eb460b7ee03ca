#include "actions/skill_data.h"
#include "core/game_main.h"
#include "floor/map_data.h"
#include "units/combat/sword_chains.h"
#include "units/motion/motions.h"
#include "units/unit_data.h"

namespace {

void Announce(const UnitData& user, const SkillData& skill)
{
    GameMain::SetMessageLog(user.GetName_Color() + "の" + skill.GetName_Color());
}

// True when the target has survived a skill that may strike again.
bool Strike(UnitData& user, const Ref<SkillData>& skill, Pos cell)
{
    if (!user.m_AtkExtFlg) {
        motions::StrikeTheAir(user);
        return false;
    }
    bool again = false;
    if (const Ref<UnitData> target = GameMain::Map()->GetCellUnitData(cell)) {
        again = skill->ExecuteSkill(SkillData::C_TMG_SKILL_EXECUTE, user.Self(), target) == 1;
        user.ChainSkillProc(skill);
    }
    user.m_AtkExtFlg = false;
    return again;
}

// Runs the skill's deed at the end of a motion. A deed that fails still ends the motion, or the turn loop
// would meet the same failure on every frame and never give the turn back.
template <class Deed> auto EndingMotion(UnitData& user, Deed deed)
{
    try {
        return deed();
    } catch (...) {
        user.ClearMotion();
        throw;
    }
}

} // namespace

bool UnitData::SkillFront(Ref<SkillData> clsSkill)
{
    if (motions::IsFirstFrame(*this))
        Announce(*this, *clsSkill);
    if (motions::Lunge(*this))
        return true;
    if (!m_MotionDep)
        return false;

    const Pos cell = m_MotionDst.value();
    motions::Settle(*this);
    const bool again = EndingMotion(*this, [&] { return Strike(*this, clsSkill, cell); }) || IsChainLink(m_SkillId);
    motions::RevealTrap(cell);

    // The skill itself may have ended the motion, or its user.
    if (again && m_LoopCnt < m_LoopNum && m_MotionDiv == C_MTN_FRONT_SKILL) {
        ++m_LoopCnt;
        m_AtkExtFlg = true;
        m_MotionFrame = m_MotionNum;
    } else {
        m_LoopCnt = m_LoopNum = 0;
        ClearMotion();
    }
    return false;
}

bool UnitData::SkillNonTarget(Ref<SkillData> clsSkill)
{
    if (motions::IsFirstFrame(*this)) {
        Announce(*this, *clsSkill);
        clsSkill->ExecuteSkill(SkillData::C_TMG_EXECUTE_START, Self(), nullptr);
    }
    if (motions::Lunge(*this))
        return true;
    if (!m_MotionDep)
        return false;

    motions::Settle(*this);
    EndingMotion(*this, [&] { return clsSkill->ExecuteSkill(SkillData::C_TMG_SKILL_EXECUTE, Self(), nullptr); });
    ClearMotion();
    m_LoopNum = 0;
    return false;
}
