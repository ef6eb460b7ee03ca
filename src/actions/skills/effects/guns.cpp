// Guns. Whoever fires them, the bullets come out of the player's bag.

#include "actions/skills/belongings.h"
#include "actions/skills/effects.h"

namespace skills {
namespace {

// Fires bullets for skills, from a single shot to volleys that empty a stack. The bullet skills
// look for ammunition first and stop with a log line when it is missing, before anything is spent
// or launched. After that, either Launch sends a projectile off, or the method finds the units
// itself and strikes them on the spot. Spending goes through SkillData::BulletUse by item id, and
// the two whole-stack volleys keep their round count in use.skill.m_BulletNum. NetGun stands
// apart: it takes no bullet and deals no damage.
constexpr int kDrumGun = 364; // fires a full drum under a lock-on
constexpr int kDrumSize = 18;
constexpr int kKataGun = 365; // adds rounds for each foe of a volley
constexpr int kKataRounds = 5;
constexpr int kKataReach = 3;

// Says so when there is none.
Ref<ItemData> FindBullets(const SkillUse& use)
{
    const Ref<ItemData> stack = FirstInBag(use.skill.m_nItemId);
    if (!stack)
        Log(use.from->GetName_Color() + "は弾を持っていない");
    return stack;
}

bool FindTwoBullets(const SkillUse& use)
{
    if (GameMain::m_PlayerData->CheckBag(use.skill.m_nItemId, 2))
        return true;
    Log(use.from->GetName_Color() + "は2発分の弾を持っていない");
    return false;
}

void FireOne(const SkillUse& use, const Ref<ItemData>& stack)
{
    Log(use.from->GetName_Color() + "は" + stack->GetName_Color() + "を撃った");
    SkillData::BulletUse(use.from, 1, use.skill.m_nItemId);
}

void FireTwoPointBlank(const SkillUse& use)
{
    // One launch with a range of 1 stands for both shots; the two bullets are taken together
    // afterwards, so callers must have checked for two.
    Launch(use, 1);
    SkillData::BulletUse(use.from, 2, use.skill.m_nItemId);
}

bool IsPistol(const Ref<ItemData>& item)
{
    return item->m_nItemDivWepon == ItemData::C_WEP_DIV_GUN && item->m_nItemDivHand == ItemData::C_HAND_ONE;
}

} // namespace

void ShootBullet(const SkillUse& use)
{
    if (const Ref<ItemData> stack = FindBullets(use)) {
        Launch(use, kShotRange);
        FireOne(use, stack);
    }
}

void QuickDraw(const SkillUse& use)
{
    const List<Ref<ItemData>> pistols = Bag().Where(IsPistol);
    if (pistols.Count() < 2)
        return Log(use.from->GetName_Color() + "は銃を２丁持っていない");
    // Both checks come before DrawPair, so a refusal leaves the equipment as it was.
    if (!FindTwoBullets(use))
        return;
    Log(use.from->GetName_Color() + "は素早く銃を抜き発砲した");
    DrawPair(pistols);
    FireTwoPointBlank(use);
}

void DoubleShot(const SkillUse& use)
{
    if (!FindTwoBullets(use))
        return;
    Log(use.from->GetName_Color() + "は銃を二発撃った");
    FireTwoPointBlank(use);
}

void Gatling(const SkillUse& use)
{
    const Ref<ItemData> stack = FindBullets(use);
    if (!stack)
        return;
    Log(use.from->GetName_Color() + "は全弾撃った");
    // Read before BulletUse takes the whole stack, since the round count and the range below need
    // the size it had.
    const int loaded = stack->m_nUseCnt;
    const bool lockedOn = SkillData::BulletUse(use.from, SkillData::kWholeStack, use.skill.m_nItemId) == 1;
    // With a lock-on and the drum gun held, the count is 18 whatever the stack held. The range
    // still follows the stack: 6 bullets count as 18 rounds but get a range of 5.
    use.skill.m_BulletNum = lockedOn && CountHeld(use.from, kDrumGun) > 0 ? kDrumSize : loaded;
    Launch(use, loaded - 1);
}

// Every monster nearby takes the whole stack.
void GunKata(const SkillUse& use)
{
    const Ref<ItemData> stack = FindBullets(use);
    if (!stack)
        return;
    use.skill.m_BulletNum = stack->m_nUseCnt;
    SkillData::BulletUse(use.from, SkillData::kWholeStack, use.skill.m_nItemId);

    for (const Ref<UnitData>& unit : use.from->GetAroundUnits(kKataReach)) {
        if (!unit->IsEnemy())
            continue;
        // The count is not reset between foes, so it climbs through the volley: 10 bullets and one
        // such gun held give 15 rounds against the first foe and 20 against the second.
        use.skill.m_BulletNum += kKataRounds * CountHeld(use.from, kKataGun);
        Hit(use, unit, use.skill.m_BulletNum * use.skill.BulletDamageCulc(use.from, unit));
    }
}

// The shot loses a fifth of its force with each cell from the muzzle.
void Shotgun(const SkillUse& use)
{
    const Ref<ItemData> stack = FindBullets(use);
    if (!stack)
        return;
    // Paid before the cells are looked at, so a shot that meets nobody costs its bullet too.
    FireOne(use, stack);

    const Pos muzzle = use.from->GetForwordPos();
    for (Pos cell : SkillData::GetShotgunPos(use.from)) {
        if (const Ref<UnitData> unit = UnitAt(cell)) {
            // The muzzle cell itself has distance 0 and takes full force; two cells further on the
            // factor is 0.6.
            const float force = 1 - 0.2f * static_cast<float>(Pos::GetDistance(muzzle, cell));
            Strike(use, unit, Scaled(use.skill.BulletDamageCulc(use.from, unit), force));
            SkillData::ArrowBulletOtherCulc(use.from, unit);
            unit->StartDamageMotion();
        }
        use.skill.SetEffect(cell, 1);
    }
}

void NetGun(const SkillUse& use)
{
    for (Pos cell : SkillData::GetShotgunPos(use.from)) {
        if (const Ref<UnitData> unit = UnitAt(cell))
            Afflict(unit, unit, use.skill.m_strName, BuffData::C_DIV_NOTMOVE, nullptr, use.skill.m_nTurnNum,
                    use.skill.m_nImageIndex);
        use.skill.SetEffect(cell, 1);
    }
}

} // namespace skills
