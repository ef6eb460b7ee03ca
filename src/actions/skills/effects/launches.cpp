// Spells, coins and arrows on their way. What they do on arrival is in spell_arrivals.cpp and shot_arrivals.cpp.

#include "actions/skills/belongings.h"
#include "actions/skills/effects.h"

namespace skills {
namespace {

constexpr int kThrowRange = 5;
constexpr int kLeastThrownGold = 100;

void LogNoArrows(const SkillUse& use)
{
    Log(use.from->GetName_Color() + "は矢を持っていない");
}

void LogArrowLoosed(const SkillUse& use)
{
    Log(use.from->GetName_Color() + "は矢を放った");
}

} // namespace

void CastBolt(const SkillUse& use)
{
    Launch(use, use.Range());
}

void ThrowGold(const SkillUse& use)
{
    std::int64_t& purse = GameMain::PlayerUnit()->m_clsBaseStatus->m_lGold;
    if (purse < kLeastThrownGold)
        return Log("これ以上は勘弁してください・・・");

    const int handful = GameMain::rnd.Next(kLeastThrownGold, std::max(Stats(use.from).m_nLuc * 500, kLeastThrownGold));
    use.skill.m_Money = static_cast<int>(std::min<std::int64_t>(handful, purse));
    purse -= use.skill.m_Money;
    Log(use.from->GetName_Color() + "は" + GameMain::SetColor_Down(use.skill.m_Money) + "G投げた");
    Launch(use, kThrowRange);
}

// Only the player needs arrows.
void ShootArrow(const SkillUse& use)
{
    const Ref<ItemData> quiver = FirstInBag(use.skill.m_nItemId);
    if (use.from->IsPlayer() && !quiver)
        return LogNoArrows(use);
    Launch(use, kShotRange);
    LogArrowLoosed(use);
    if (use.from->IsPlayer())
        SpendOne(quiver);
}

// Comes down on one cell, whatever lies between. Allies shoot it from the player's quiver.
void LobArrow(const SkillUse& use)
{
    const Ref<ItemData> quiver = FirstInBag(use.skill.m_nItemId);
    if (!use.from->IsEnemy() && !quiver)
        return LogNoArrows(use);
    LogArrowLoosed(use);

    const Pos cell = use.from->m_clsPos.GetToPos(use.from->m_nDirection, use.skill.m_nExtraValue);
    if (const Ref<UnitData> unit = UnitAt(cell)) {
        Strike(use, unit, PhysicalDamage(use, unit));
        unit->StartDamageMotion();
    }
    use.skill.SetEffect(cell, 1);
    if (!use.from->IsEnemy())
        SpendOne(quiver);
}

void ReleaseCurses(const SkillUse& use)
{
    const int curses = CountCurses(use.from);
    if (curses == 0)
        return Log("呪いが存在しない");

    for (const Ref<ItemData>& item : use.from->m_arrEquipe)
        if (item)
            item->CurseRelease();
    // A tenth more for each curse, as a factor of its own.
    use.skill.m_CurseDamage = Scaled(Stats(use.from).m_nStr, 1 + static_cast<float>(10 * curses) / 100);
    Stats(use.from).m_nNowStamina -= 3 * curses;
    Launch(use, kThrowRange);
    use.from->SetRealStatus();
}

} // namespace skills
