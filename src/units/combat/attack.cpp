// The motion of a plain attack: its swings, and how the player answers one. The blow itself is in blow.cpp.

#include "actions/card_data.h"
#include "actions/item_data.h"
#include "actions/skill_data.h"
#include "core/game_main.h"
#include "core/player_data.h"
#include "core/status.h"
#include "engine/base/numbers.h"
#include "floor/map_data.h"
#include "units/buff_data.h"
#include "units/combat/blow.h"
#include "units/combat/wait_cards.h"
#include "units/equipment.h"
#include "units/motion/motions.h"
#include "units/unit_data.h"

namespace {

constexpr int kPoisedIcon = 199;

void FlashCard(const UnitData& player)
{
    SkillData::SetEffect(player.m_clsPos, 5, 4, 2, 5);
}

// Each full hundred of the chance is a sure swing.
int SwordDanceSwings(const UnitData& player)
{
    int chance =
        player.GetEquipeTypeNum(equipment::kSwordDance) * (player.CheckBuff(BuffData::C_DIV_BLADE_DANCE) ? 100 : 20);
    int swings = 0;
    // A count of six at 20 makes 120: one sure swing, then a roll on 20 plus luck. Exactly 100 is
    // left whole for the roll.
    if (chance > 100) {
        swings = chance / 100;
        chance %= 100;
    }
    if (GameMain::Roll(chance + player.m_clsRealStatus->m_nLuc))
        ++swings;
    if (swings > 0)
        GameMain::SetMessageLog(player.GetName_Color() + "は剣の舞を発動した");
    return swings;
}

// Counts the swings beyond the first. The blade dance effect and the waiting card are used up
// here, even if the target falls before those swings come.
int ExtraSwings(UnitData& attacker)
{
    int swings = 0;
    // An agility of 60 gives 1.2, rounded up to two swings.
    if (attacker.HasTrait(Status::C_TYP_ATTACK_PLUS))
        swings = CeilToInt(attacker.m_clsRealStatus->m_nAgi / 50.0f);
    if (attacker.HasTrait(Status::C_TYP_ONE_TWO) && GameMain::Roll(20))
        ++swings;
    if (attacker.CheckBuff(BuffData::C_DIV_BLADE_DANCE)) {
        ++swings;
        attacker.EndBuff(BuffData::C_DIV_BLADE_DANCE);
    }
    if (!attacker.IsPlayer())
        return swings;

    if (wait_cards::Spend(CardData::C_WAIT_ATTACK_PLUS)) {
        GameMain::SetMessageLog(attacker.GetName_Color() + "は連続剣を発動した");
        ++swings;
        FlashCard(attacker);
    }
    if (attacker.HasTrait(Status::C_TYP_ATKPLUS_RATE))
        swings += SwordDanceSwings(attacker);
    if (attacker.HasTrait(Status::C_TYP_HYPER_GUNTRET))
        ++swings;
    return swings;
}

void TryCounter(const Ref<UnitData>& player, UnitData& attacker)
{
    const bool byCard = wait_cards::Held(CardData::C_WAIT_COUNTER);
    if (!byCard && !player->HasTrait(Status::C_TYP_COUNTER))
        return;
    Status& stats = *player->m_clsRealStatus;
    const int poise = player->CheckBuff(BuffData::C_DIV_GONO_SAKI) ? 10 : 0;
    // Agility 30, dexterity 50 and luck 5 give 30 + 5 + 5 + 20, a chance of 60. A held card
    // counters even when the roll fails, and is spent below even when the roll succeeds.
    if (!GameMain::Roll(stats.m_nAgi + stats.m_nDex / 10 + stats.m_nLuc + 20 + poise) && !byCard)
        return;

    attacker.CounterSet(player);
    stats.AddTypeList(Status::C_TYP_COUNTER_EXE);
    if (player->HasTrait(Status::C_TYP_EX_COUNTER) && GameMain::Roll(stats.m_nAgi / 7 + 10)) {
        stats.AddTypeList(Status::C_TYP_EX_COUNTER_EXE);
        GameMain::SetMessageLog("肉を切らせて骨を断つ！");
    }
    if (wait_cards::Spend(CardData::C_WAIT_COUNTER))
        GameMain::SetMessageLog("カウンターを発動した");
}

// A bullet buys a sure dodge and a counter.
void TryGunKata(const Ref<UnitData>& player, UnitData& attacker)
{
    // A negative answer from CheckBag is taken to mean that the bag holds no bullet.
    if (!player->HasTrait(Status::C_TYP_GUNKATA) || GameMain::m_PlayerData->CheckBag(ItemData::C_BULLET) < 0)
        return;
    if (!GameMain::Roll(player->m_clsRealStatus->m_nLuc + 10))
        return;
    attacker.CounterSet(player);
    // First the bullet: a lock-on that ends with it rebuilds the stats, which would drop the mark.
    SkillData::BulletUse(player, 1, ItemData::C_BULLET);
    player->m_clsRealStatus->AddTypeList(Status::C_TYP_GUNKATA_EXE);
    GameMain::SetMessageLog("ガン＝カタにより弾を1個消費した");
}

// True when the swing meets only an afterimage.
bool PlayerDefends(const Ref<UnitData>& player, UnitData& attacker)
{
    const bool afterimage = wait_cards::Spend(CardData::C_WAIT_ATTACK_BLOCK);
    if (afterimage) {
        GameMain::SetMessageLog(attacker.GetName_Color() + "は残像を攻撃した");
        FlashCard(*player);
    }
    // The counters are tried even when an afterimage has taken the blow.
    TryCounter(player, attacker);
    TryGunKata(player, attacker);
    return afterimage;
}

void ResolveSwing(UnitData& attacker, Pos cell)
{
    // The flag is good for one blow. It is cleared below, and Attack sets it again for each
    // repeat.
    if (!attacker.m_AtkExtFlg) {
        motions::StrikeTheAir(attacker);
        return;
    }
    const Ref<UnitData> target = GameMain::Map()->GetCellUnitData(cell);
    // The defence comes before LandBlow, so its marks are in place when the blow lands. Targets
    // other than the player skip it.
    if (target && !(target->IsPlayer() && PlayerDefends(target, attacker)))
        LandBlow(attacker.Self(), target);
    attacker.m_AtkExtFlg = false;
}

void EndAttack(UnitData& attacker)
{
    // A zero m_LoopNum is what lets the next attack draw its extra swings afresh.
    attacker.m_LoopCnt = attacker.m_LoopNum = 0;
    attacker.ClearMotion();
    // Has to come before the marks are cleared below, as it reads one of them.
    if (attacker.HasTrait(Status::C_TYP_EX_COUNTER_EXE) && attacker.HasTrait(Status::C_TYP_FINISH_BUFF)) {
        const auto boost = MakeRef<Status>();
        boost->m_nAgi = 30;
        attacker.SetBuff(attacker.Self(), "後の先", BuffData::C_DIV_UPTURN_ADD, boost, 10, kPoisedIcon);
    }
    for (int mark : {Status::C_TYP_COUNTER_EXE, Status::C_TYP_EX_COUNTER_EXE, Status::C_TYP_GUNKATA_EXE})
        attacker.m_clsRealStatus->RemoveTypeList(mark);
}

} // namespace

// Returns true while Lunge is still under way, then settles the motion and resolves one blow. A
// repeat rewinds the motion for later calls: with m_LoopNum at 2, m_LoopCnt goes 0, 1, 2, and
// three blows are struck if the target lasts.
bool UnitData::Attack()
{
    if (motions::IsFirstFrame(*this)) {
        GameMain::SetMessageLog(GetName_Color() + "の攻撃");
        // Drawn once per attack: a repeat finds m_LoopNum above zero and keeps it.
        if (m_LoopNum == 0 && m_AtkExtFlg)
            m_LoopNum = ExtraSwings(*this);
    }
    if (motions::Lunge(*this))
        return true;
    if (!m_MotionDep)
        return false;

    // Copied before the motion is settled, since the blow, the trap and the second look at the
    // cell all need it.
    const Pos cell = m_MotionDst.value();
    motions::Settle(*this);
    ResolveSwing(*this, cell);
    motions::RevealTrap(cell);

    // Looked up again because the blow may have removed the target.
    const Ref<UnitData> target = GameMain::Map()->GetCellUnitData(cell);
    const bool stillFighting = m_MotionDiv == C_MTN_ATTACK && target && target->m_clsRealStatus->m_nNowHp >= 1;
    if (stillFighting && m_LoopCnt < m_LoopNum) {
        m_AtkExtFlg = true;
        m_MotionFrame = m_MotionNum;
        ++m_LoopCnt;
    } else {
        EndAttack(*this);
    }
    return false;
}

// Here from is the one who strikes back, at this unit, and does so with this unit's m_AtackFrame.
// The turn comes first so that the forward cell lies towards this unit.
void UnitData::CounterSet(const Ref<UnitData>& from)
{
    from->m_nDirection = GetDirection(from->m_clsPos, m_clsPos);
    from->MotionSet(C_MTN_ATTACK, from->Chip(), from->GetForwordPos(), kNoSkill, m_AtackFrame, true);
    // Without the flag ResolveSwing would only strike the air.
    from->m_AtkExtFlg = true;
}
