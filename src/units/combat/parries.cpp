/*
 * Decides whether a hit that was not avoided is stopped after all. UnitData::CheckAttackChancel
 * first compares flight, then tries shielding buffs, parrying traits and spell breaking in that
 * order, and returns true when the hit is to be dropped. The first success ends the search, so
 * later defences are neither rolled nor paid for.
 */
#include "actions/skill_data.h"
#include "core/game_main.h"
#include "core/skill_tag_data.h"
#include "core/status.h"
#include "units/buff_data.h"
#include "units/unit_data.h"

namespace {

constexpr int kSpellBreakStamina = 10;

bool Shielded(UnitData& defender)
{
    // Holding the buff is not enough: its damage effect is executed, and the hit is blocked only
    // if that returns 0.
    return (defender.CheckBuff(BuffData::C_DIV_BARRIER) || defender.CheckBuff(BuffData::C_DIV_UTSUSEMI)) &&
           defender.ExecuteBuff(BuffData::C_TMG_DAMAGE) == 0;
}

bool Parries(const UnitData& defender, const UnitData& attacker)
{
    const Status& stats = *defender.m_clsRealStatus;
    // Luck plus skill, held between 1 and the cap: luck 10 and Dex 50 give 20, while luck 30 gives
    // 40, cut to 35. Each trait that the defender has gets its own roll after the one before
    // fails.
    const auto succeeds = [&](int trait, int skill, int mostChance) {
        return defender.HasTrait(trait) && GameMain::Roll(std::clamp(stats.m_nLuc + skill, 1, mostChance));
    };
    if (succeeds(Status::C_TYP_PARYNG, stats.m_nDex / 5, 35))
        GameMain::SetMessageLog(defender.GetName_Color() + "は攻撃を弾いた");
    else if (succeeds(Status::C_TYP_ZANZOU, stats.m_nAgi / 5, 35))
        GameMain::SetMessageLog(attacker.GetName_Color() + "は" + defender.GetName_Color() + "の残像を攻撃した");
    else if (succeeds(Status::C_TYP_ARMAGEST, stats.m_nInt / 8, 50))
        GameMain::SetMessageLog(defender.GetName_Color() + "は攻撃を先読みして回避した");
    else
        return false;
    return true;
}

bool BreaksSpell(UnitData& defender, const Ref<SkillData>& skill)
{
    int& stamina = defender.m_clsRealStatus->m_nNowStamina;
    // Plain attacks pass a null skill, so the pointer is tested before the tag.
    const bool magic = skill && skill->m_nSkillTag == SkillTagData::C_TAG_A_MAGIC;
    if (!magic || !defender.IsPlayer() || !defender.HasTrait(Status::C_TYP_SPELL_BRAKE) || stamina < kSpellBreakStamina)
        return false;
    GameMain::SetMessageLog(defender.GetName_Color() + "はスタミナを10消費して魔法を無効化した");
    stamina -= kSpellBreakStamina;
    return true;
}

} // namespace

bool UnitData::CheckAttackChancel(const Ref<UnitData>& clsFrom, const Ref<SkillData>& skill)
{
    // Only a flier reaches a flier. A miss of this kind returns early, with no zero entry and no
    // sound.
    if (CheckBuff(BuffData::C_DIV_FLY_LONG) != clsFrom->CheckBuff(BuffData::C_DIV_FLY_LONG)) {
        GameMain::SetMessageLog(GetName_Color() + "に攻撃が届かない");
        return true;
    }
    if (!Shielded(*this) && !Parries(*this, *clsFrom) && !BreaksSpell(*this, skill))
        return false;
    m_DamageArray.Add(0);
    GameMain::PlaySe(GameMain::C_SE_BARIER);
    return true;
}
