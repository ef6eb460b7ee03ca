// Which function each effect number runs, at each timing.

#include "actions/skills/effects.h"
#include "actions/skills/steps.h"

using namespace skills;

namespace {

using Code = SkillCodes;
using Effect = void (*)(const SkillUse&);
using Blow = bool (*)(const SkillUse&);

// Answers for C_TMG_STATUS_1. A number that is missing here gives nullptr, which ExecuteSkill
// takes to mean that the skill has nothing to do in this pass. A passive listed under the wrong
// timing therefore goes quiet without an error.
Effect AdditivePassive(int effect)
{
    switch (effect) {
    // These five share one function, so a change to AddFactors reaches them all.
    case Code::C_ECT_ADD:
    case Code::C_ECT_DEF_RATE:
    case Code::C_ECT_SHOT_RATE:
    case Code::C_ECT_ATK_RATE:
    case Code::C_ECT_SKL_MINUS: return AddFactors;
    case Code::C_ECT_TRAP_AVOID: return AvoidTraps;
    case Code::C_ECT_BAG: return WidenBag;
    case Code::C_ECT_WPN_RATE: return WeaponMastery;
    case Code::C_ECT_LVL_STR: return BareHanded;
    case Code::C_ECT_RGN_UP: return Regenerate;
    case Code::C_ECT_STM_MINUS: return SlowHunger;
    case Code::C_ECT_DEATH_RATE: return Assassin;
    case Code::C_ECT_EXTRA_SET:
    // RepeatableBlow lists this number too: it grants a trait in the status pass and strikes when
    // the skill is executed. Only the timing keeps the two apart.
    case Code::C_ECT_CHAIN_BLADE: return GrantTrait;
    case Code::C_ECT_DECK_UP: return WidenDeck;
    case Code::C_ECT_DBL_WPN_ADD: return TwoHandedMastery;
    case Code::C_ECT_LVL_HP: return HpByLevel;
    case Code::C_ECT_LVL_VIT: return Unarmoured;
    case Code::C_ECT_KYOUI_KAIFUKU: return WondrousRecovery;
    case Code::C_ECT_SEITYOU: return Growth;
    default: return nullptr;
    }
}

// Answers for C_TMG_STATUS_2. No number here also stands in AdditivePassive, so a passive acts in
// one of the two passes and is not counted twice.
Effect MultiplyingPassive(int effect)
{
    switch (effect) {
    case Code::C_ECT_MLP: return MultiplyByFactors;
    case Code::C_ECT_INTSTM_MINUS: return MultiplyAndSaveStamina;
    case Code::C_ECT_DOUBLE_ADD: return DualWield;
    case Code::C_ECT_MLP_EXTRA_SET: return MultiplyAndGrantTrait;
    case Code::C_ECT_CURSE_MLP: return FeedOnCurses;
    case Code::C_ECT_GOD_MND: return DivineMind;
    case Code::C_ECT_HP_RATE_ADD: return HardenWhenHurt;
    case Code::C_ECT_ALONE: return LoneWolf;
    case Code::C_ECT_PWR_ADD: return MultiplyAndHunger;
    default: return nullptr;
    }
}

// Answers for C_TMG_EXECUTE_START. Both functions only set an animation on the user's chip; the
// damage comes from the cases that Use has for the same two numbers.
Effect Opening(int effect)
{
    switch (effect) {
    case Code::C_ECT_ATTACK_MAP: return OpenMagicCircle;
    case Code::C_ECT_TUMUJIKAZE: return RaiseWhirlwind;
    default: return nullptr;
    }
}

// Kept apart from Use because these functions return a bool, which ExecuteSkill hands on as 1 or
// 0. This table is asked first, so a number listed both here and in Use would run only the blow.
Blow RepeatableBlow(int effect)
{
    switch (effect) {
    case Code::C_ECT_CHAIN_BLADE:
    case Code::C_ECT_ATTACK:
    case Code::C_ECT_NOT_TURN_ATTACK: return Attack;
    // Flurry takes its number of blows from m_nExtraValue, while RunOfCuts below works out its own
    // from a roll and the user's Agi.
    case Code::C_ECT_ATTACK_CNT: return Flurry;
    case Code::C_ECT_RANDOM_ATACK: return WildSwing;
    case Code::C_ECT_NUKIUTI: return DrawAndCut;
    case Code::C_ECT_RENZOKUKEN: return RunOfCuts;
    case Code::C_ECT_TEMP_TYPE_ATACK: return BlowWithTrait;
    default: return nullptr;
    }
}

// Answers for C_TMG_SKILL_EXECUTE once RepeatableBlow has given nullptr. These functions return
// nothing, so ExecuteSkill reports 0 for them even if the target still stands.
Effect Use(int effect)
{
    switch (effect) {
    // On the unit in front
    case Code::C_ECT_ATTACK_BUFF_1: return StunningBlow;
    case Code::C_ECT_ATTACK_BUFF_2: return RecklessBlow;
    case Code::C_ECT_SHIELD: return ShieldBash;
    case Code::C_ECT_WIND_ONE: return Gust;
    case Code::C_ECT_KICK: return Kick;
    case Code::C_ECT_POWER_BURST: return PowerBurst;
    case Code::C_ECT_BAT_FUNG: return DrainingBite;
    case Code::C_ECT_BOOK_ATACK: return BookSmash;
    case Code::C_ECT_GRAP_ATACK: return Grab;
    case Code::C_ECT_SEOINAGE: return ShoulderThrow;
    case Code::C_ECT_PANETRATE: return Pierce;
    case Code::C_ECT_STEAL: return Steal;
    case Code::C_ECT_CAPTURE: return Capture;

    // On an area
    case Code::C_ECT_ATTACK_MAP: return PlainNova;
    // These four novas and PlainNova above run the same loop in area_spells.cpp. They differ only
    // in what they do to a unit after it has been struck.
    case Code::C_ECT_FIRE_RANGE: return FireNova;
    case Code::C_ECT_ICE_RANGE: return IceNova;
    case Code::C_ECT_WIND_RANGE: return WindNova;
    case Code::C_ECT_HERO_MAGIC_RANGE: return HeroNova;
    case Code::C_ECT_TUMUJIKAZE: return Whirlwind;
    case Code::C_ECT_FLAME_PILAR: return FlamePillar;
    case Code::C_ECT_FRONT_TRI_ATACK: return Sweep;
    case Code::C_ECT_LANCE_ATACK: return Lunge;
    case Code::C_ECT_BREAK_ATACK: return ShatterWeapon;
    case Code::C_ECT_DRAGON_BRESS: return DragonBreath;
    case Code::C_ECT_STONE_RANGE: return Rockslide;
    case Code::C_ECT_ESCAPE: return Sidestep;
    case Code::C_ECT_SHELD_DASH: return ShieldCharge;
    // One function serves both slashes, because what tells them apart is data: it reads m_nTurnNum
    // and m_nExtraValue from the skill.
    case Code::C_ECT_SLASH:
    case Code::C_ECT_HERO_SLASH: return DashingSlash;

    // From afar
    case Code::C_ECT_FAR_ATTACK:
    // The ten numbers that lead to CastBolt share a launch and part ways on impact, where Arrival
    // has a case for each. A new bolt needs a case in both tables, or its hit runs nothing.
    case Code::C_ECT_FAR_BUFF:
    case Code::C_ECT_FIRE_ONE:
    case Code::C_ECT_ELEMENT_ARROW:
    case Code::C_ECT_PANETRATE_FAR:
    case Code::C_ECT_NOT_TURN_FAR_BUFF:
    case Code::C_ECT_MAGIC_ONE:
    case Code::C_ECT_MAGIC_BURST:
    case Code::C_ECT_HERO_MAGIC:
    case Code::C_ECT_EVIL_EYE: return CastBolt;
    case Code::C_ECT_ZENINAGE: return ThrowGold;
    case Code::C_ECT_ITEM_USE_1: return ShootArrow;
    case Code::C_ECT_DISTANCE_ATACK: return LobArrow;
    case Code::C_ECT_RELEASE_CURSE: return ReleaseCurses;
    // These three are fired alike, but Arrival gives each a hit of its own: LacedBulletHits,
    // MagicBulletHits and SilverBulletHits.
    case Code::C_ECT_ITEM_USE_2:
    case Code::C_ECT_MADAN:
    case Code::C_ECT_SILVER_BULLET: return ShootBullet;
    // The reverse of the bullets above: QuickDraw and DoubleShot are launched by different
    // functions and meet again in BulletHits.
    case Code::C_ECT_QUICK_DRAW: return QuickDraw;
    case Code::C_ECT_DOUBLE_SHOT: return DoubleShot;
    case Code::C_ECT_GATLING: return Gatling;
    case Code::C_ECT_GUN_KATA: return GunKata;
    case Code::C_ECT_SHOTGUN: return Shotgun;
    case Code::C_ECT_NETGUN: return NetGun;

    // On the user
    case Code::C_ECT_HEALING: return Heal;
    case Code::C_ECT_WIDE_HEAL: return WideHeal;
    case Code::C_ECT_CURE: return Cure;
    case Code::C_ECT_BUFF_ADD: return BuffSelf;
    case Code::C_ECT_BUFF_EXTRA: return BuffByIntellect;
    case Code::C_ECT_BUFF_NON_TURN: return BriefBuff;
    case Code::C_ECT_BARRIER_CNT: return Barrier;
    case Code::C_ECT_BARRIER_BUFF: return AilmentBarrier;
    case Code::C_ECT_REMOVE: return MoveAgain;
    case Code::C_ECT_DOTON: return Burrow;
    case Code::C_ECT_ALL_BET: return BetEverything;
    case Code::C_ECT_KISEI: return WarCry;
    case Code::C_ECT_NANORI: return Challenge;
    case Code::C_ECT_FLASH: return LightUp;
    case Code::C_ECT_FORM_CHANGE: return ChangeForm;
    case Code::C_ECT_ENSOU: return Perform;
    case Code::C_ECT_KASHO: return Sing;

    // Pets and other allies
    case Code::C_ECT_CALL_PET: return CallPet;
    case Code::C_ECT_RETURN: return RecallPet;
    case Code::C_ECT_ATACK_PET: return OrderAttack;
    case Code::C_ECT_WAIT_PET: return OrderWait;
    case Code::C_ECT_PET_COMAND: return CommandPets;
    case Code::C_ECT_SOUL_PROMISE: return LinkSouls;
    case Code::C_ECT_PET_BUFF: return BuffPets;
    case Code::C_ECT_CALL_DOLL: return SummonDoll;
    case Code::C_ECT_CALL_MONSTER: return SummonMonsters;
    case Code::C_ECT_PUT_OBJECT: return PlaceObjects;
    case Code::C_ECT_MONSTER_BOMB: return DetonateDolls;
    case Code::C_ECT_TURN_CHANGE: return HurryAllies;
    case Code::C_ECT_FRIEND_BUFF: return RallyAllies;
    case Code::C_ECT_FRIEND_HEAL: return HealAllies;

    // What traps and enemies do
    case Code::C_ECT_EXPLOD: return Explode;
    case Code::C_ECT_POISON_GAS: return ReleasePoisonGas;
    case Code::C_ECT_FIRE_FLOWER: return FireFlower;
    case Code::C_ECT_WIND_RANGE_ENEMY: return BlowPlayerDown;
    case Code::C_ECT_WIND_TRAP: return WindTrap;
    case Code::C_ECT_LEVELDOWN: return DrainLevel;
    case Code::C_ECT_STAMINADAMAGE: return DrainStamina;
    case Code::C_ECT_EQP_DROP: return DropEquipment;
    case Code::C_ECT_EQP_DROP_EN: return KnockOffEquipment;
    case Code::C_ECT_BAG_DROP: return Trip;
    case Code::C_ECT_EQP_BREAK: return BreakWeapon;
    case Code::C_ECT_CURSE_ADD: return CurseEquipment;

    // Setting traps
    case Code::C_ECT_CREATE_TRAP: return SetTrap;
    case Code::C_ECT_CREATE_TRAP_CARD: return SetTrapFromCard;
    case Code::C_ECT_KATON: return SetTrapsAhead;

    // The bag
    case Code::C_ECT_CREATE: return MakeItem;
    case Code::C_ECT_CREATE_LIMIT_DUNGEON: return MakeItemForRun;
    case Code::C_ECT_CREATE_GENERIC_EXE: return MakeGenericDrug;
    case Code::C_ECT_CREATE_WEPON: return ConjureWeapon;
    // From here to ChooseBook, the dialog is given this very skill, and the case decides which
    // kind of dialog opens.
    case Code::C_ECT_CREATE_DRUG: return ChooseDrug;
    case Code::C_ECT_CREATE_FOOD: return ChooseDish;
    case Code::C_ECT_BREAK_ITEM: return ChooseToDismantle;
    case Code::C_ECT_COPY_ITEM: return ChooseBook;
    // From here to ChooseGenericDrug, the dialog gets a list of items and another skill, the one
    // whose number is in m_nExtraValue. That number must name the skill that does the real work on
    // the chosen item.
    case Code::C_ECT_NINJUTSU: return ChooseAnyItem;
    case Code::C_ECT_BOX: return ChooseToStore;
    case Code::C_ECT_OUT_BOX: return ChooseBox;
    case Code::C_ECT_CREATE_GENERIC: return ChooseGenericDrug;
    case Code::C_ECT_KANKIN: return TurnIntoGold;
    case Code::C_ECT_KANTEI: return AppraiseAll;
    // The second half of C_ECT_OUT_BOX. It depends on a bag index chosen beforehand, so the bag
    // must not be reordered between the choice and this call.
    case Code::C_ECT_OUT_BOX_EXE: return EmptyBox;

    // The cards
    case Code::C_ECT_DRAW_CARD: return DrawCard;
    case Code::C_ECT_DIS_CARD: return DiscardHand;
    case Code::C_ECT_FINISH_CARD: return DrawTrump;

    // The screen
    case Code::C_ECT_EFFECT: return ShowAnimation;
    case Code::C_ECT_SKILL_SELECT: return OpenSkillGroup;
    case Code::C_ECT_FORM_SELECT: return OpenFormGroup;
    case Code::C_ECT_SELECT_TARGET: return PickTarget;

    // Run by items
    case Code::C_ECT_FRIEND_BUFF_ITEM: return BuffParty;
    case Code::C_ECT_LEVELUP_ITEM: return GainLevels;
    case Code::C_ECT_STUN_ITEM: return StunBurst;
    case Code::C_ECT_WIDE_HEAL_ITEM: return HealEveryoneNear;
    default: return nullptr;
    }
}

// Answers for C_TMG_FLYNG_HIT. The hit is looked up by the same m_nEffectNo as the launch, so both
// halves of a ranged skill hang on one number.
Effect Arrival(int effect)
{
    switch (effect) {
    case Code::C_ECT_FAR_ATTACK: return BoltHits;
    case Code::C_ECT_FIRE_ONE: return FireBoltHits;
    case Code::C_ECT_HERO_MAGIC: return HeroBoltHits;
    case Code::C_ECT_PANETRATE_FAR: return PiercingBoltHits;
    case Code::C_ECT_MAGIC_ONE: return ElementHits;
    case Code::C_ECT_MAGIC_BURST: return ElementBursts;
    // Both numbers share their launch as well, so nothing in these tables tells them apart.
    case Code::C_ECT_FAR_BUFF:
    case Code::C_ECT_NOT_TURN_FAR_BUFF: return HexHits;
    case Code::C_ECT_EVIL_EYE: return EvilEyeHits;
    case Code::C_ECT_RELEASE_CURSE: return CurseHits;
    case Code::C_ECT_ZENINAGE: return GoldHits;
    case Code::C_ECT_ITEM_USE_1: return ArrowHits;
    case Code::C_ECT_ELEMENT_ARROW: return ElementArrowHits;
    case Code::C_ECT_QUICK_DRAW:
    case Code::C_ECT_DOUBLE_SHOT: return BulletHits;
    case Code::C_ECT_ITEM_USE_2: return LacedBulletHits;
    case Code::C_ECT_HERO_SHOT: return HeroBulletHits;
    case Code::C_ECT_SILVER_BULLET: return SilverBulletHits;
    case Code::C_ECT_MADAN: return MagicBulletHits;
    case Code::C_ECT_GATLING: return GatlingHits;
    default: return nullptr;
    }
}

// Picks the table for a timing, so one number can run different functions at different moments.
// C_ECT_ATTACK_MAP, for example, gives OpenMagicCircle at C_TMG_EXECUTE_START, PlainNova at
// C_TMG_SKILL_EXECUTE and nullptr in the status passes.
Effect EffectAt(int timing, int effect)
{
    switch (timing) {
    // This timing and C_TMG_STATUS_LAST know a single number each, so a comparison stands in for a
    // table.
    case Code::C_TMG_STATUS_EQUIPE: return effect == Code::C_ECT_SET_CHANGE ? ShiftEquipmentStat : nullptr;
    case Code::C_TMG_STATUS_1: return AdditivePassive(effect);
    case Code::C_TMG_STATUS_2: return MultiplyingPassive(effect);
    case Code::C_TMG_STATUS_LAST: return effect == Code::C_ECT_MND_REGENE ? RegenerateByMind : nullptr;
    case Code::C_TMG_EXECUTE_START: return Opening(effect);
    case Code::C_TMG_SKILL_EXECUTE: return Use(effect);
    case Code::C_TMG_FLYNG_HIT: return Arrival(effect);
    default: return nullptr;
    }
}

} // namespace

// Returns 1 only after a repeatable blow whose target still stands. A fallen target, an effect
// without a result and a number with no case all give 0, so the caller can't tell these apart.
int SkillData::ExecuteSkill(int nTiming, Ref<UnitData> from, Ref<UnitData> to)
{
    // An effect may replace the button, or end the flight, that holds this copy.
    const Ref<SkillData> self = Self();
    // from and to are moved out here. Code added below has to reach the units through use, since
    // the parameters no longer hold them.
    const SkillUse use{*self, std::move(from), std::move(to)};

    // At any other timing blow is nullptr and the branch is skipped, so C_ECT_CHAIN_BLADE doesn't
    // strike during a status pass.
    if (const Blow blow = nTiming == C_TMG_SKILL_EXECUTE ? RepeatableBlow(m_nEffectNo) : nullptr)
        return blow(use) ? 1 : 0;
    // Also reached at C_TMG_SKILL_EXECUTE for numbers that aren't blows. With C_ECT_KICK,
    // RepeatableBlow gives nullptr, EffectAt asks Use, Kick runs, and the result is 0.
    if (const Effect effect = EffectAt(nTiming, m_nEffectNo))
        effect(use);
    return 0;
}
