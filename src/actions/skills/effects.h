/*
 * Declares the behaviours that SkillData::ExecuteSkill can run. They share one signature so that
 * the dispatcher can return them as plain function pointers; the skill, its user and its target
 * all arrive in the SkillUse. Ranged skills are split in two, a launch and a hit, which run at
 * different timings and are joined only by their effect number. A new behaviour needs its
 * declaration here and a case in the dispatcher's table for its timing, or it is never picked.
 */
#pragma once

#include "engine/base/ref.h"

// Forward declarations are enough here, since MakePet uses these types only by reference or inside
// a Ref.
class EnemyData;
class FriendData;

// One function for each behaviour of a skill, under the name of the file in effects/ that holds it.
// dispatcher.cpp says which effect number runs which, and when.
namespace skills {

// Only passed by reference here, so this header stays light. A file that reads its fields needs
// the full definition.
struct SkillUse;

// Those that return a bool are blows that a motion may repeat: true while the target stands.

// passives.cpp
void ShiftEquipmentStat(const SkillUse& use);
void AddFactors(const SkillUse& use);
void AvoidTraps(const SkillUse& use);
void WidenBag(const SkillUse& use);
void WidenDeck(const SkillUse& use);
void WeaponMastery(const SkillUse& use);
void TwoHandedMastery(const SkillUse& use);
void BareHanded(const SkillUse& use);
void Unarmoured(const SkillUse& use);
void HpByLevel(const SkillUse& use);
void Regenerate(const SkillUse& use);
void SlowHunger(const SkillUse& use);
void Assassin(const SkillUse& use);
void GrantTrait(const SkillUse& use);
void WondrousRecovery(const SkillUse& use);
void Growth(const SkillUse& use);
void MultiplyByFactors(const SkillUse& use);
void MultiplyAndSaveStamina(const SkillUse& use);
void MultiplyAndGrantTrait(const SkillUse& use);
void MultiplyAndHunger(const SkillUse& use);
void DualWield(const SkillUse& use);
void FeedOnCurses(const SkillUse& use);
void DivineMind(const SkillUse& use);
void HardenWhenHurt(const SkillUse& use);
void LoneWolf(const SkillUse& use);
void RegenerateByMind(const SkillUse& use);

// close_combat.cpp
bool Attack(const SkillUse& use);
// Sets the loop count only while m_LoopNum is 0, so the repeats of the motion don't start the
// count again.
bool Flurry(const SkillUse& use);
// The count is a roll plus Agi / 50 + 1, fixed at the first blow. With 100 Agi that is the roll
// plus 3.
bool RunOfCuts(const SkillUse& use);
// With 40 Luc the bonus is rolled below 200 percent, on top of the normal damage. The product is
// computed in 64 bits so that large damage doesn't overflow.
bool WildSwing(const SkillUse& use);
// The stun chance is a third of Dex plus a third of Agi, each capped at 20, and at least 5. Dex 30
// and Agi 90 give 10 + 20 = 30 percent; one skill adds 10 more.
void StunningBlow(const SkillUse& use);
// Afflicts the user whether or not the target survives, then recomputes the user's status so that
// the weakness counts at once.
void RecklessBlow(const SkillUse& use);
// Its power comes from Vit, and the stun needs no roll.
void ShieldBash(const SkillUse& use);
// Does nothing to a target that stands firm, or when there is no vacant cell to land on.
void Gust(const SkillUse& use);

// techniques.cpp
bool DrawAndCut(const SkillUse& use);
bool BlowWithTrait(const SkillUse& use);
void Kick(const SkillUse& use);
void PowerBurst(const SkillUse& use);
void DrainingBite(const SkillUse& use);
void BookSmash(const SkillUse& use);
void ShatterWeapon(const SkillUse& use);
void Grab(const SkillUse& use);
void ShoulderThrow(const SkillUse& use);
void Pierce(const SkillUse& use);

// area_spells.cpp
void OpenMagicCircle(const SkillUse& use);
void PlainNova(const SkillUse& use);
void FireNova(const SkillUse& use);
void IceNova(const SkillUse& use);
void WindNova(const SkillUse& use);
void HeroNova(const SkillUse& use);

// area_strikes.cpp
void RaiseWhirlwind(const SkillUse& use);
void Whirlwind(const SkillUse& use);
void FlamePillar(const SkillUse& use);
void Sweep(const SkillUse& use);
void Lunge(const SkillUse& use);
void DragonBreath(const SkillUse& use);
void Rockslide(const SkillUse& use);
void Sidestep(const SkillUse& use);
void ShieldCharge(const SkillUse& use);
void DashingSlash(const SkillUse& use);

// launches.cpp
void CastBolt(const SkillUse& use);
void ThrowGold(const SkillUse& use);
void ShootArrow(const SkillUse& use);
void LobArrow(const SkillUse& use);
void ReleaseCurses(const SkillUse& use);

// guns.cpp
void ShootBullet(const SkillUse& use);
void QuickDraw(const SkillUse& use);
void DoubleShot(const SkillUse& use);
void Gatling(const SkillUse& use);
void GunKata(const SkillUse& use);
void Shotgun(const SkillUse& use);
void NetGun(const SkillUse& use);

// spell_arrivals.cpp
void BoltHits(const SkillUse& use);
void FireBoltHits(const SkillUse& use);
void HeroBoltHits(const SkillUse& use);
void PiercingBoltHits(const SkillUse& use);
void ElementHits(const SkillUse& use);
void ElementBursts(const SkillUse& use);
void HexHits(const SkillUse& use);
void EvilEyeHits(const SkillUse& use);
void CurseHits(const SkillUse& use);

// shot_arrivals.cpp
void GoldHits(const SkillUse& use);
void ArrowHits(const SkillUse& use);
void ElementArrowHits(const SkillUse& use);
void BulletHits(const SkillUse& use);
void LacedBulletHits(const SkillUse& use);
void HeroBulletHits(const SkillUse& use);
void SilverBulletHits(const SkillUse& use);
void MagicBulletHits(const SkillUse& use);
void GatlingHits(const SkillUse& use);

// healing.cpp
void Heal(const SkillUse& use);
void WideHeal(const SkillUse& use);
void HealAllies(const SkillUse& use);
void Cure(const SkillUse& use);

// self_buffs.cpp
void BuffSelf(const SkillUse& use);
void BuffByIntellect(const SkillUse& use);
void BriefBuff(const SkillUse& use);
void Barrier(const SkillUse& use);
void AilmentBarrier(const SkillUse& use);
void MoveAgain(const SkillUse& use);
void Burrow(const SkillUse& use);
void BetEverything(const SkillUse& use);

// stances.cpp
void WarCry(const SkillUse& use);
void Challenge(const SkillUse& use);
void LightUp(const SkillUse& use);
void ChangeForm(const SkillUse& use);
void Perform(const SkillUse& use);
void Sing(const SkillUse& use);

// making.cpp
void MakeItem(const SkillUse& use);
void MakeItemForRun(const SkillUse& use);
void MakeGenericDrug(const SkillUse& use);
void ConjureWeapon(const SkillUse& use);

// taking.cpp
void Steal(const SkillUse& use);
void Capture(const SkillUse& use);
// The pet that a captured monster becomes, of a pet's job drawn at random.
Ref<FriendData> MakePet(const EnemyData& enemy);

// pets.cpp
void CallPet(const SkillUse& use);
void RecallPet(const SkillUse& use);
void OrderAttack(const SkillUse& use);
void OrderWait(const SkillUse& use);
void CommandPets(const SkillUse& use);
void LinkSouls(const SkillUse& use);
void BuffPets(const SkillUse& use);

// summons.cpp
void SummonDoll(const SkillUse& use);
void SummonMonsters(const SkillUse& use);
void PlaceObjects(const SkillUse& use);
void DetonateDolls(const SkillUse& use);
void HurryAllies(const SkillUse& use);
void RallyAllies(const SkillUse& use);

// hazards.cpp
void Explode(const SkillUse& use);
void ReleasePoisonGas(const SkillUse& use);
void FireFlower(const SkillUse& use);
void BlowPlayerDown(const SkillUse& use);
void WindTrap(const SkillUse& use);
void DrainLevel(const SkillUse& use);
void DrainStamina(const SkillUse& use);

// mishaps.cpp
void DropEquipment(const SkillUse& use);
void KnockOffEquipment(const SkillUse& use);
void Trip(const SkillUse& use);
void BreakWeapon(const SkillUse& use);
void CurseEquipment(const SkillUse& use);

// trap_setting.cpp
void SetTrap(const SkillUse& use);
void SetTrapFromCard(const SkillUse& use);
void SetTrapsAhead(const SkillUse& use);

// bag_skills.cpp
void ChooseDrug(const SkillUse& use);
void ChooseDish(const SkillUse& use);
void ChooseToDismantle(const SkillUse& use);
void ChooseBook(const SkillUse& use);
void ChooseAnyItem(const SkillUse& use);
void ChooseToStore(const SkillUse& use);
void ChooseBox(const SkillUse& use);
// Offers freshly created samples, one for each generic recipe, so the items in the dialog are not
// those in the bag.
void ChooseGenericDrug(const SkillUse& use);
// Pays half of m_nExtraValue, rounded down: 75 gives 37.
void TurnIntoGold(const SkillUse& use);
void AppraiseAll(const SkillUse& use);
void EmptyBox(const SkillUse& use);

// With the deck, in actions/cards
void DrawCard(const SkillUse& use);
void DiscardHand(const SkillUse& use);
void DrawTrump(const SkillUse& use);

// panels.cpp
void ShowAnimation(const SkillUse& use);
void OpenSkillGroup(const SkillUse& use);
void OpenFormGroup(const SkillUse& use);
void PickTarget(const SkillUse& use);

// item_skills.cpp
void BuffParty(const SkillUse& use);
void GainLevels(const SkillUse& use);
void StunBurst(const SkillUse& use);
void HealEveryoneNear(const SkillUse& use);

} // namespace skills
