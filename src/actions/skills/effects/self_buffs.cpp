// Status effects that the user gives itself.

#include "actions/skills/effects.h"
#include "actions/skills/steps.h"

namespace skills {
namespace {

constexpr int kSwordHasDrunk = 2; // the count of the cursed sword's effect after a kill
constexpr int kVictoryIcon = 197;

// Gives an effect with the user as its own target, then shows the skill's animation on the user.
// stats may be null for effects that carry no figures, as in Barrier and BriefBuff. It doesn't
// call SetRealStatus; BuffSelf and BuffByIntellect, which hand over figures, do that themselves
// afterwards.
void GiveSelf(const SkillUse& use, int kind, Ref<Status> stats, int turns)
{
    GiveEffect(use, use.from, kind, std::move(stats), turns);
    use.skill.SetEffect(use.from);
}

// Using one of the lasting effects again puts it away. True when that is what this use was about.
bool PutsAway(const SkillUse& use)
{
    const int kind = use.skill.m_nBuffId;
    const Ref<BuffData> running = use.from->GetBuffData(kind);
    // Nothing is put away unless the effect is running. A monster can put away only flight; using
    // any other kind again brings it back to BuffSelf, which gives the effect anew.
    if (!running || (kind != BuffData::C_DIV_FLY_LONG && !use.from->IsPlayer()))
        return false;

    switch (kind) {
    case BuffData::C_DIV_DAINSLEIF:
        // The sword's effect ends only once its m_nEnd has reached 2. Before that the use is spent
        // on the warning, and true is still returned, so BuffSelf neither ends nor renews the
        // effect.
        if (running->m_nEnd == kSwordHasDrunk)
            use.from->EndBuff(kind);
        else
            LogDanger("ダーインスレイブは血を見るまで鞘に戻らない");
        return true;
    case BuffData::C_DIV_FLY_LONG:
        use.from->EndBuff(kind);
        Log(use.from->GetName_Color() + "は降下した");
        return true;
    case BuffData::C_DIV_UTSUSEMI:
        use.from->EndBuff(kind);
        Log(use.skill.GetName_Color() + "を解除した");
        return true;
    // A running effect of any other kind is no toggle, so BuffSelf goes on and gives it again.
    default: return false;
    }
}

// Two effects can be had once in a run. False, with its line, when this one has been.
bool ClaimOncePerRun(const SkillUse& use)
{
    const int kind = use.skill.m_nBuffId;
    if (kind != BuffData::C_DIV_DRAGON_HEART && kind != BuffData::C_DIV_DEAMON_SOUL)
        return true;
    // What is tested is a separate mark in the long buff list, not the effect itself, so the
    // refusal holds even when the effect has already ended.
    const int mark =
        kind == BuffData::C_DIV_DRAGON_HEART ? BuffData::C_LONG_DRAGON_HEART_EXE : BuffData::C_LONG_DEAMON_SOUL_EXE;
    if (Stats(use.from).CheckLongBuffList(mark)) {
        LogDanger(use.skill.GetName_Color() + "は再使用不可能です");
        return false;
    }
    // Asking also claims: the mark is set before the effect is given. Call this only when the
    // effect will follow at once.
    Stats(use.from).AddLongBuffList(mark);
    return true;
}

// Writes the choice into the skill itself, so it has to happen before SetEffect reads it.
// BetEverything therefore calls SetEffect last, after the bet is settled.
void ChooseAnimation(SkillData& skill, int sheet, int firstSprite, int frames, int step)
{
    skill.m_nEffectIndex = sheet;
    skill.m_nEffectStart = firstSprite;
    skill.m_nEffectFrame = frames;
    skill.m_nEffectAdd = step;
}

void WinBet(const SkillUse& use)
{
    Log("全てを賭けたギャンブルに勝利し、強力なバフを手に入れた");
    // Winning and losing both use C_DIV_UPTURN_MLP and the skill's number of turns; they differ in
    // name, icon and figures. The win takes its figures from the skill's own status.
    Afflict(use.from, use.from, "勝利の栄光", BuffData::C_DIV_UPTURN_MLP, use.skill.m_clsStatus, use.skill.m_nTurnNum,
            kVictoryIcon);
    ChooseAnimation(use.skill, 7, 6, 4, 1);
}

void LoseBet(const SkillUse& use)
{
    Log("全てを賭けたギャンブルに敗北し、現在の体力の99%を失い凶悪なデバフを受けた");
    // Keeps one percent of the current HP, not of the maximum: 300 left becomes 3.
    Stats(use.from).m_nNowHp = ShareOf(Stats(use.from).m_nNowHp, 1);
    const Ref<Status> ruin = MakeRef<Status>();
    // Walks the stat constants from C_SET_DAT_STR to C_SET_DAT_LUC inclusive, so it relies on
    // their being consecutive numbers.
    for (int stat = Status::C_SET_DAT_STR; stat <= Status::C_SET_DAT_LUC; ++stat)
        ruin->SetData(stat, -99);
    Afflict(use.from, use.from, use.skill.m_strName, BuffData::C_DIV_UPTURN_MLP, ruin, use.skill.m_nTurnNum,
            BuffData::C_IMG_DANGER);
    ChooseAnimation(use.skill, 2, 9, 4, -2);
}

} // namespace

void BuffSelf(const SkillUse& use)
{
    // The order matters: when the effect is put away, ClaimOncePerRun isn't asked and no mark is
    // set. Both answers are about the skill's own m_nBuffId.
    if (PutsAway(use) || !ClaimOncePerRun(use))
        return;
    GiveSelf(use, use.skill.m_nBuffId, use.skill.m_clsStatus, use.skill.m_nTurnNum);
    use.from->SetRealStatus();
}

void BuffByIntellect(const SkillUse& use)
{
    const Ref<Status> bonus = MakeRef<Status>();
    // The factors are percentages of the user's Int, not of Str or Vit: with Int 40 and a Str
    // factor of 50, the bonus is 20 Str.
    bonus->m_nStr = ShareOf(Stats(use.from).m_nInt, use.Factors().m_nStr);
    bonus->m_nVit = ShareOf(Stats(use.from).m_nInt, use.Factors().m_nVit);
    GiveSelf(use, BuffData::C_DIV_UPTURN_ADD, bonus, use.skill.m_nTurnNum);
    use.from->SetRealStatus();
}

void BriefBuff(const SkillUse& use)
{
    GiveSelf(use, use.skill.m_nBuffId, nullptr, 1);
}

void Barrier(const SkillUse& use)
{
    // Int decides how many turns it lasts, in steps of 30 rounded up: 30 gives 1 turn, 31 gives 2.
    GiveSelf(use, BuffData::C_DIV_BARRIER, nullptr, DivideUp(Stats(use.from).m_nInt, 30));
}

void AilmentBarrier(const SkillUse& use)
{
    GiveSelf(use, BuffData::C_DIV_BUFF_BARRIER, nullptr, DivideUp(Stats(use.from).m_nMnd, 50));
}

void MoveAgain(const SkillUse& use)
{
    GiveSelf(use, BuffData::C_DIV_REMOVE, nullptr, 1);
}

// Unseen, but unable to act.
void Burrow(const SkillUse& use)
{
    constexpr int kTurns = 5;
    // Both effects get the same 5 turns, whatever the skill's m_nTurnNum says, so that the user
    // isn't left visible and helpless, or hidden and free to act.
    Afflict(use.from, use.from, "行動不能", BuffData::C_DIV_DONT_MOVE, use.skill.m_clsStatus, kTurns,
            use.skill.m_nImageIndex);
    GiveSelf(use, BuffData::C_DIV_ONGYO, use.skill.m_clsStatus, kTurns);
}

void BetEverything(const SkillUse& use)
{
    // A fifth of Luc, rounded up, is the chance in percent: Luc 52 gives 11. The same number is
    // shown to the player and rolled.
    const int chance = DivideUp(Stats(use.from).m_nLuc, 5);
    Log(use.from->GetName_Color() + "は全てを賭けたギャンブルを行う(成功率：" + std::to_string(chance) + "%)");
    if (GameMain::Roll(chance))
        WinBet(use);
    else
        LoseBet(use);
    // Has to wait for the outcome, since both branches give the user an effect that changes its
    // figures.
    use.from->SetRealStatus();
    use.skill.SetEffect(use.from);
}

} // namespace skills
