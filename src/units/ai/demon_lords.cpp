/*
 * Chooses the turns of the demon lords and the two hands from percentile draws, distances and
 * health thresholds. Satan, Beelzebub and Lucifer are one enemy record in three forms: falling
 * health leads to TakeForm, which changes m_AINo, by which Engage picks the behaviour, and zeroes
 * m_AiCnt, in which the later two forms count. The unbound and the reborn king share UsesArts and
 * fall back on plainer attacks when it returns false.
 */
#include "core/game_main.h"
#include "core/status.h"
#include "engine/scene/object.h"
#include "units/ai/behaviours.h"
#include "units/unit_data.h"

namespace behaviours {
namespace {

constexpr int kLucifersSheet = 83;
constexpr int kLucifersSize = 6;

// The demon king's spell or his crushing blow; false when he does neither.
bool UsesArts(const EnemyEncounter& fight, int roll, int spell)
{
    // One draw covers both arts: below 30 the spell, from 30 to 59 the blow if adjacent. A spell
    // without a line of fire returns false, so the caller can still act on a roll of 10.
    if (roll < 30)
        return fight.Shoot(spell);
    if (roll >= 60 || !fight.Adjacent())
        return false;
    fight.Front(Skill::C_SKILL_ARMOR);
    return true;
}

void UnboundAssault(const EnemyEncounter& fight, int roll, int spell)
{
    if (UsesArts(fight, roll, spell))
        return;
    if (fight.Adjacent())
        fight.Attack();
    else if (fight.Distance() <= 3)
        fight.Still(Skill::C_SKILL_HIGHHELLFIRE);
}

// The hands stay by the throne until the player comes up the hall.
bool HandWaits(const EnemyEncounter& fight)
{
    // The distance is to the chosen target, which may be an ally, but the row is the player's.
    // With the hand on row 5 and its target three cells off, it waits while the player is on row 9
    // and acts once he is on row 8.
    return fight.Distance() >= 3 && GameMain::PlayerUnit()->m_clsPos.pY > fight.Self().m_clsPos.pY + 3;
}

// The new form gets a new chip, and begins by blowing everyone away.
void TakeForm(const EnemyEncounter& fight, int behaviour, const char* name, Color tint, Vec2 imageSize)
{
    // The next form's sequence relies on starting from a count of 0.
    fight.enemy.m_AINo = behaviour;
    fight.enemy.m_AiCnt = 0;
    fight.Self().m_strName = name;
    // Still and Shine both look up the unit's chip, so they must come after the old one is
    // destroyed and its replacement made.
    Destroy(fight.Self().Chip());
    fight.enemy.CreateObject_Transform("ObjectEnemy_00", tint, imageSize);
    fight.Still(Skill::C_SKILL_HUKITOBASHI);
    fight.Shine();
}

void BecomeLucifer(const EnemyEncounter& fight)
{
    GameMain::SetMessageLog("フォームチェンジ・ルシファー");
    fight.enemy.m_Size = kLucifersSize;
    fight.Self().m_sprImage = fight.enemy.GetEnemyImage(kLucifersSheet);
    TakeForm(fight, EnemyData::C_AI_LUCIFER, "黎明の堕天使ルシファー", kWhite,
             {GameMain::C_CELL_WIDTH, GameMain::C_CELL_HEIGHT});
    // Emptied first, so that no trait of the former form carries over.
    fight.Stats().m_arrTypeList.Clear();
    for (int trait : {Status::C_TYP_NOT_KILLING, Status::C_TYP_HUMAN, Status::C_TYP_ATTACK_PLUS})
        fight.Stats().AddTypeList(trait);
}

} // namespace

void DemonKing(const EnemyEncounter& fight)
{
    Percentile(); // drawn, though nothing depends on it
    // The opening fire comes once, since the count is not lowered here. It stays available until
    // the target is first met four or more cells away.
    if (fight.Distance() >= 4 && fight.enemy.m_AiCnt == 0) {
        fight.Still(Skill::C_SKILL_HELLFIRE);
        ++fight.enemy.m_AiCnt;
    } else {
        fight.ShootOrApproach(Skill::C_SKILL_HIGHFIRE);
    }
}

// Charges on his fifth turn and lets go on his sixth. Wounded, he first pins his target down.
void DemonKingUnbound(const EnemyEncounter& fight)
{
    const int roll = Percentile();
    const bool wounded = fight.BelowHalfHp();
    int& step = fight.enemy.m_AiCnt;
    // Raised before the tests, so the count runs from 1 to 6. He assaults on 1 to 4, or on 1 to 3
    // when wounded.
    if (++step == 6) {
        if (wounded)
            fight.enemy.Reserve(UnitData::C_MTN_FRONT_SKILL, fight.Self().m_clsPos.Add(0, 1), Skill::C_SKILL_FULLPOW);
        else
            fight.Still(Skill::C_SKILL_HIGHHELLFIRE);
        step = 0;
    } else if (step == 5) {
        fight.Still(Skill::C_SKILL_CHARGE);
    } else if (step == 4 && wounded) {
        fight.Still(Skill::C_SKILL_KAGENUI);
    } else {
        UnboundAssault(fight, roll, wounded ? Skill::C_SKILL_INFERNO : Skill::C_SKILL_HIGHHELLFIRE);
    }
}

void DemonKingReborn(const EnemyEncounter& fight)
{
    const int roll = Percentile();
    // Below half health the arts are skipped, which leaves the plain attack or the last enemy's
    // fire.
    if (!fight.BelowHalfHp() && UsesArts(fight, roll, Skill::C_SKILL_INFERNO))
        return;
    if (fight.Adjacent())
        fight.Attack();
    else
        fight.ScorchIfAlone();
}

void RightHand(const EnemyEncounter& fight)
{
    const int roll = Percentile();
    if (HandWaits(fight))
        return;
    // All three branches approach when the target is not adjacent, so the draw matters only beside
    // it.
    if (roll < 30)
        fight.FrontOrApproach(Skill::C_SKILL_STRAIGHT);
    else if (roll < 40)
        fight.FrontOrApproach(Skill::C_SKILL_WEPONNOCK);
    else
        fight.MeleeOrApproach();
}

void LeftHand(const EnemyEncounter& fight)
{
    const int roll = Percentile();
    if (HandWaits(fight))
        return;
    if (roll < 20 && fight.Adjacent())
        fight.Front(Skill::C_SKILL_UPPER);
    else
        fight.ShootOrApproach(Skill::C_SKILL_FIRE);
}

void Satan(const EnemyEncounter& fight)
{
    Percentile(); // drawn, though nothing depends on it
    if (fight.HpBelow(0.7f)) {
        GameMain::SetMessageLog("フォームチェンジ・ベルゼブブ");
        TakeForm(fight, EnemyData::C_AI_BERUZEBUBU, "蝿の王ベルゼブブ", {0.5f, 0.5f, 1, 1}, {});
    } else if (fight.Adjacent()) {
        fight.Front(Skill::C_SKILL_ARMOR);
    } else {
        fight.ScorchIfAlone();
    }
}

void Beelzebub(const EnemyEncounter& fight)
{
    // TakeForm's count of 0 makes the first turn a summoning, unless health is already below 40%.
    // Later ones need a target five or more cells away and end when the count reaches 5, so there
    // are at most five.
    int& summons = fight.enemy.m_AiCnt;
    if (fight.HpBelow(0.4f)) {
        BecomeLucifer(fight);
    } else if (summons == 0 || (fight.Distance() >= 5 && summons <= 4)) {
        ++summons;
        fight.Say("はサモンモンスターを使用した");
        EnemyData::SammonEnemy(3, fight.Self().m_clsPos);
    } else if (fight.Adjacent()) {
        fight.Attack();
    } else {
        fight.Shoot(Skill::C_SKILL_INFERNO);
    }
}

// Two turns of preparation; then he moves and strikes in one turn, with blade and fire in alternation.
void Lucifer(const EnemyEncounter& fight)
{
    enum Step { kUnleash, kQuicken, kBlade, kFire };
    int& step = fight.enemy.m_AiCnt;
    if (step == kUnleash) {
        fight.Still(Skill::C_SKILL_RELEASEPOW);
        step = kQuicken;
        return;
    }
    if (step == kQuicken) {
        fight.Say("はアタックプラスを使用した");
        fight.Say("は移動後に攻撃が可能になった");
        fight.Stats().AddTypeList(Status::C_TYP_ATTACK_PLUS);
        fight.Shine();
        step = kBlade;
        return;
    }

    // From here on the step is kBlade or kFire. If he cannot reach the target on kBlade he turns
    // to fire at once and tries the blade again next turn. The hellfire is for a target within
    // three cells but out of line.
    fight.Rush(2);
    if (fight.Adjacent() && step == kBlade) {
        fight.Attack();
        step = kFire;
        return;
    }
    step = kBlade;
    if (!fight.Shoot(Skill::C_SKILL_INFERNO) && fight.Distance() <= 3)
        fight.Still(Skill::C_SKILL_HIGHHELLFIRE);
}

} // namespace behaviours
