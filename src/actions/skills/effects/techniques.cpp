// Blows with a formula or a side effect of their own.

#include "actions/card_data.h"
#include "actions/skills/belongings.h"
#include "actions/skills/effects.h"
#include "floor/map_data.h"

namespace skills {
namespace {

// PowerBurst finds the effect by this exact name, so the skill that gives it must use the same
// text.
constexpr std::string_view kReleasedPower = "力の解放";

// A grab's m_nExtraValue says what it goes for.
constexpr int kGrabArm = 1;
constexpr int kGrabBody = 2;
constexpr int kGrabLeg = 3;
constexpr int kGrabHead = 4;

bool IsLightBlade(const Ref<ItemData>& item)
{
    return item->IsEquipment() && item->m_nItemDivHand == ItemData::C_HAND_ONE &&
           (item->m_nItemDivWepon == ItemData::C_WEP_DIV_SWORD || item->m_nItemDivWepon == ItemData::C_WEP_DIV_DAGGER);
}

// Holds work best on those who are built like the wrestler.
int WrestlingDamage(const SkillUse& use)
{
    // Percentages of Str and Dex are added up before the piercing formula: Str 100 at 80 and Dex
    // 50 at 40 make 80 + 20 = 100. Human targets then take half as much again.
    const int power =
        ShareOf(Stats(use.from).m_nStr, use.Factors().m_nStr) + ShareOf(Stats(use.from).m_nDex, use.Factors().m_nDex);
    const int damage = SkillData::PanetrateDamageCommonCulc(power, use.from, use.to);
    return use.to->HasTrait(Status::C_TYP_HUMAN) ? Scaled(damage, 1.5f) : damage;
}

// Each hold weakens one stat by 30. A hold not listed gives an empty penalty, and Grab still puts
// its effect on the target.
Ref<Status> GrabPenalty(int hold)
{
    constexpr int kPercent = -30;
    const Ref<Status> penalty = MakeRef<Status>();
    switch (hold) {
    case kGrabArm: penalty->m_nStr = kPercent; break;
    case kGrabBody: penalty->m_nVit = kPercent; break;
    case kGrabLeg: penalty->m_nAgi = kPercent; break;
    case kGrabHead: penalty->m_nInt = kPercent; break;
    }
    return penalty;
}

} // namespace

// True only when a cut was made and the target lives. False covers both a slain target and a user
// with fewer than two blades.
bool DrawAndCut(const SkillUse& use)
{
    const List<Ref<ItemData>> blades = Bag().Where(IsLightBlade);
    if (blades.Count() < 2) {
        Log(use.from->GetName_Color() + "は剣を２本持っていない");
        return false;
    }
    Log(use.from->GetName_Color() + "は素早く剣を抜き斬りつけた");
    // Must come before PhysicalDamage, so that the blow is worked out with the new blades in hand.
    DrawPair(blades);
    Hit(use, use.to, PhysicalDamage(use, use.to));
    return IsAlive(use.to);
}

bool BlowWithTrait(const SkillUse& use)
{
    const int trait = use.skill.m_nExtraValue;
    // The temporary divine trait is lent only against dark targets; any other trait is lent
    // whatever the target.
    if (trait != Status::C_TYP_TEMP_DIVINE || use.to->HasTrait(Status::C_TYP_DARK))
        Stats(use.from).AddTypeList(trait);
    Hit(use, use.to, PhysicalDamage(use, use.to));
    // The trait has to last through PhysicalDamage and Hit, and is taken away before returning so
    // that it serves this blow alone.
    Stats(use.from).RemoveTypeList(trait);
    return IsAlive(use.to);
}

void Kick(const SkillUse& use)
{
    // One number serves twice: as the power of the push and as the value handed to MarkToExplode.
    const int force = use.skill.m_nExtraValue;
    Strike(use, use.to, PhysicalDamage(use, use.to));
    use.skill.SetEffect(use.to);
    use.skill.SkillMove(use.to, use.from->m_nDirection, force, false, true, false);
    // The flinch follows the push, and the mark comes last, when the target is already where it
    // was kicked to.
    FlinchAfterPush(use.to);
    MarkToExplode(use.to, force);
}

void PowerBurst(const SkillUse& use)
{
    const Ref<BuffData> power = Stats(use.from).m_arrBuffer.FindIf(
        [](const Ref<BuffData>& effect) { return effect->m_strName == kReleasedPower; });
    if (!power)
        return Log("力の解放状態ではないため発動しない");
    // Struck while the released power is still among the user's effects; the line below then uses
    // it up. Without that effect the skill only logs its failure.
    Hit(use, use.to, SkillData::PhysicsDamageCommonCulc(WeightedStats(use), use.from, use.to));
    Stats(use.from).m_arrBuffer.Remove(power);
}

// The user drinks the full amount, even of a bite that is dodged.
void DrainingBite(const SkillUse& use)
{
    // Worked out once and used for both the wound and the healing, so the two amounts start out
    // equal.
    const int damage = PhysicalDamage(use, use.to);
    Strike(use, use.to, damage);
    use.to->StartDamageMotion();
    RestoreHp(use.from, damage, use.from->m_clsPos);
    use.skill.SetEffect(use.from);
}

void BookSmash(const SkillUse& use)
{
    // Power is a fifth of Str for each book carried: Str 50 with 4 books gives 40, and no books
    // give 0.
    const int books = PlayerData::CheckBagItemNumDiv(ItemData::C_MAIN_DIV_ITEM, ItemData::C_SUB_DIV_BOOK);
    Hit(use, use.to,
        SkillData::PhysicsDamageCommonCulc(Scaled(Stats(use.from).m_nStr * books, 0.2f), use.from, use.to));
}

void ShatterWeapon(const SkillUse& use)
{
    const int hand = FirstFullHand(use.from);
    // A negative hand means that nothing is held, and the skill then does nothing.
    if (hand < 0)
        return;
    const Ref<ItemData> weapon = use.from->m_arrEquipe[hand];
    // The blast is centred two cells ahead of the user, and the weapon's Str counts double: 40
    // plus a weapon of 15 makes 70.
    SkillData::ExprodProc(use.from->m_clsPos.GetToPos(use.from->m_nDirection, 2), SkillData::C_EXPLODE_OTHER, 1,
                          Stats(use.from).m_nStr + 2 * weapon->m_clsRealStatus->m_nStr);
    LogDanger(weapon->GetName_Color() + "は壊れた");
    // Emptied only after the blast and the message have used the weapon. The figures are then
    // worked out again without it.
    use.from->m_arrEquipe[hand] = nullptr;
    use.from->SetRealStatus();
}

void Grab(const SkillUse& use)
{
    const int hold = use.skill.m_nExtraValue;
    int damage = WrestlingDamage(use);
    // Only a head hold by the player, with the card waiting in hand, is multiplied: 60 becomes
    // 300. A result of 0 or more from the hand check means the card was found.
    if (hold == kGrabHead && use.from->IsPlayer() && PlayerData::ChecHandWaitCard(CardData::C_WAIT_HEAT_END) >= 0) {
        Log("ヒートエンド！");
        damage *= 5;
    }
    Strike(use, use.to, damage);
    GiveEffect(use, use.to, BuffData::C_DIV_GRAP, GrabPenalty(hold), use.skill.m_nTurnNum);
    ShowHit(use, use.to);
}

void ShoulderThrow(const SkillUse& use)
{
    // A target that stands firm takes no damage either, as the whole throw is called off.
    if (StandsFirm(use.to))
        return;
    Strike(use, use.to, WrestlingDamage(use));
    const Pos behind = use.from->GetBackPos();
    if (GameMain::Map()->IsVacant(behind)) {
        // The user turns round only if the move succeeds. With the cell behind taken, the target
        // is hurt and flinches where it stands.
        if (MoveUnit(use.to, behind, 0, Timing::Now))
            use.from->m_nDirection = use.from->GetRelativeDirection(UnitData::C_DIR_DOWN);
        use.skill.SetEffect(use.to);
    }
    use.to->StartDamageMotion();
}

void Pierce(const SkillUse& use)
{
    Hit(use, use.to, SkillData::PanetrateDamageCommonCulc(WeightedStats(use), use.from, use.to));
}

} // namespace skills
