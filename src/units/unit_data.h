#pragma once

#include "core/pos.h"
#include "engine/base/list.h"
#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"
#include "engine/resources/sprite.h"
#include "engine/scene/handle.h"

#include <optional>
#include <string>
#include <string_view>

class BuffData;
class ItemData;
class Job;
class Object;
class SkillData;
class Status;

// One unit on a floor: the player, an enemy or an ally.
class UnitData : public SelfRef<UnitData> {
public:
    static constexpr const char* kRecordName = "UnitData";

    static constexpr int C_UNT_PLAYER = 0;
    static constexpr int C_UNT_ENEMY = 1;
    static constexpr int C_UNT_FRIEND = 2;

    // y grows downward.
    static constexpr int C_DIR_DOWN = 0;
    static constexpr int C_DIR_LEFT = 1;
    static constexpr int C_DIR_RIGHT = 2;
    static constexpr int C_DIR_TOP = 3;
    static constexpr int C_DIR_DL = 4;
    static constexpr int C_DIR_DR = 5;
    static constexpr int C_DIR_UL = 6;
    static constexpr int C_DIR_UR = 7;

    static constexpr int C_EQP_RIGHT = 0;
    static constexpr int C_EQP_LEFT = 1;
    static constexpr int C_EQP_HED = 2;
    static constexpr int C_EQP_BODY = 3;
    static constexpr int C_EQP_FOOT = 4;
    static constexpr int C_EQP_ACS1 = 5;
    static constexpr int C_EQP_ACS2 = 6;

    static constexpr int C_MTN_NON = 0;
    static constexpr int C_MTN_MOVE = 1;
    static constexpr int C_MTN_ATTACK = 2;
    static constexpr int C_MTN_DAMAGE = 3;
    static constexpr int C_MTN_FRONT_SKILL = 4;
    static constexpr int C_MTN_NONTARGET_SKILL = 5;
    static constexpr int C_MTN_WIND = 6; // never started

    static constexpr int C_FRM_MOVE_DEFF = 6;
    static constexpr int C_FRM_ATTACK_DEFF = 6;
    static constexpr int C_FRM_ATTACK_HIGH = 4;
    static constexpr int C_FRM_DAMAGE_DEFF = 6;
    static constexpr int C_FRM_DAMAGE_HIGH = 6;
    static constexpr int C_FRM_FLYING_DEFF = 2;
    static constexpr int C_FRM_FLYING_HIGH = 2;
    static constexpr int kCollapseFrames = 16; // the player's fall, in slow motion, after the fatal blow

    static constexpr const char* C_NAME_COLOR_PLAYER = "#00FFFF";
    static constexpr const char* C_NAME_COLOR_FRIEND = "#00FF00";
    static constexpr const char* C_NAME_COLOR_ENEMY = "#FF0000";

    static constexpr int kNoSkill = -1;
    static constexpr int kSpriteCount = 12; // three frames each of down, left, right and up

    // Where an item that is being equipped comes from.
    static constexpr int kFromBag = 0;
    static constexpr int kFromFloor = 1;
    static constexpr int kFromEquipmentList = 2; // nothing is put on: a plain unequip

    UnitData();
    // Shares the equipment. Position, facing, growth, motions and status effects are not copied.
    Ref<UnitData> Clone() const;

    std::string GetName_Color() const;
    bool IsPlayer() const { return m_nUnitDiv == C_UNT_PLAYER; }
    bool IsEnemy() const { return m_nUnitDiv == C_UNT_ENEMY; }
    bool IsFriend() const { return m_nUnitDiv == C_UNT_FRIEND; }
    // Whether clsTo is on the other side, or on the same.
    bool CheckEnemy(const Ref<UnitData>& clsTo) const;
    bool CheckFriend(const Ref<UnitData>& clsTo) const;
    // Skills have no cool-down; the table below only keeps its place in the save.
    void CoolTimeProc() {}

    // Directions and neighbours

    // By the signs of the difference alone; down when there is none.
    static int GetDirection(Pos from, Pos to);
    // One cell in a direction; (0, 0) for a code that is none.
    static Pos DirectionStep(int direction);
    // C_DIR_TOP is ahead, C_DIR_RIGHT the unit's right hand, and so on.
    int GetRelativeDirection(int relativeDirection) const;
    Pos GetForwordPos() const;
    Pos GetBackPos() const;
    int GetBackDir() const;
    // The player, then allies, then enemies, within this Manhattan distance; range 1 includes the diagonals.
    List<Ref<UnitData>> GetAroundUnits(int nRange) const;

    // False once it has died or its floor is gone.
    bool IsOnFloor() const;
    // The chip that shows it; empty when it is not on the floor.
    Handle<Object> Chip() const;

    // Effective stats

    // Rebuilds m_clsRealStatus from the base block. Only current HP and stamina and the effect lists carry over.
    void SetRealStatus();
    // Back to the level-1 values with which every run starts.
    void PlayerStatusInit();
    // A Status::C_TYP_* trait of the effective block.
    bool HasTrait(int trait) const;
    // The trait slots of its equipment that hold this row of EquipeType.txt.
    int GetEquipeTypeNum(int index) const;
    // The player's hands that hold something other than this kind of weapon.
    int WeponCheck(int wepon_div, bool two_hand) const;

    // Motions

    // Starts a motion, or reserves it for the turn loop to start. A step changes the cell at once.
    void MotionSet(int nMotionDiv, Handle<Object> obj, std::optional<Pos> destination, int skilId, int frame,
                   bool nReserveFlg);
    // Starts the damage motion, which shows m_DamageArray and ends in death at 0 HP. Nothing once off the floor.
    void StartDamageMotion();
    void ReserveDamageMotion();
    void ClearMotion();
    // The running motion, the reserved one and the repeats.
    void ClearAllMotions();
    // Each plays one frame, and is false on the frame that ends the motion or one swing of it.
    bool Motion();
    bool Move();
    // What the end of a step meets on the unit's cell: for the player the item and the room, for all the trap.
    // True when a trap went off whose blow is yet to be shown.
    bool Arrive();
    bool Attack();
    bool Damage();
    bool SkillFront(Ref<SkillData> clsSkill);
    bool SkillNonTarget(Ref<SkillData> clsSkill);

    // Combat

    // One hit of nDamage, already less the defender's Vit or Mnd. The caller starts the damage motion.
    static void AtackCalc(Ref<UnitData> clsFrom, Ref<UnitData> clsTo, int nDamage, Ref<SkillData> skill);
    static int NormalDamageCommonCulc(int nDamage, const Ref<UnitData>& from, const Ref<UnitData>& to);
    int GetCriticalRate(const Ref<UnitData>& clsTo) const;
    int GetKillRate(const Ref<UnitData>& clsTo) const;
    int GetAvoidRate(const Ref<UnitData>& clsFrom);
    // Spends the effects that strengthen one blow.
    float GetAttackRate(const Ref<UnitData>& clsTo, const Ref<SkillData>& skill);
    // Multiplies the damage taken: lower is better.
    float GetDeffenceRate(const Ref<UnitData>& clsFrom, const Ref<SkillData>& skill) const;
    // True when a barrier, a parry or the like stops clsFrom's hit on this unit.
    bool CheckAttackChancel(const Ref<UnitData>& clsFrom, const Ref<SkillData>& skill);
    // `from` reserves a counter-attack on this unit.
    void CounterSet(const Ref<UnitData>& from);
    // May queue the skill that follows clsSkill in a sword chain.
    void ChainSkillProc(const Ref<SkillData>& clsSkill);
    // The caller decides that the unit is dead: HP is not looked at.
    void DeathProc();

    // Status effects

    // `from` and `status` may be empty. An effect of the same kind and name is only renewed.
    void SetBuff(Ref<UnitData> from, std::string_view strName, int nDiv, Ref<Status> status, int end, int imageIndex);
    // Runs the effects of a BuffData::C_TMG_* timing and removes the spent ones. The last negative result, or 0.
    int ExecuteBuff(int nTiming);
    bool CheckBuff(int nDiv) const;
    bool CheckBuff(std::string_view strName) const;
    // The first of this kind; empty when there is none.
    Ref<BuffData> GetBuffData(int nDiv) const;
    // Ends the first effect of this kind, if there is one, as if it had run out.
    void EndBuff(int nDiv);
    // Under any of the four song effects.
    bool IsSinging() const;
    // Singing to its own playing, which doubles what the performance gives.
    bool SingsAlong() const;

    // Experience and levels. clsParent is the chip that shows the banner, or empty.

    void GetExpProc(int nExp);
    // As many levels as the experience allows.
    static void LevelUpProc(Ref<UnitData> ud, Handle<Object> clsParent, bool messageDisp);
    // nUpNum levels, with the experience that goes with them, or without.
    static void LevelUpProc(Ref<UnitData> ud, Handle<Object> clsParent, int nUpNum, bool messageDisp);
    static void EnemyLevelUpProc(Ref<UnitData> ud, Handle<Object> clsParent, int nUpNum, bool messageDisp);
    static void LevelDownProc(Ref<UnitData> ud, Handle<Object> clsParent);
    static Ref<Status> GetLevelUpStatus(const Ref<UnitData>& ud, int nUp, bool messageDisp);
    static Ref<Status> GetLevelDownStatus(const Ref<UnitData>& ud, int nUp);
    static int GetGrwStatus(int rate);
    // The Status::C_SET_DAT_* that grow with levels, in the order in which they are rolled.
    static const List<int> kGrowingStats;

    // Items. The bag and the equipment are always the player's.

    // Picks up the item underfoot. Returns it even when the bag is full; empty when there is none.
    Ref<ItemData> ItemGet();
    void ItemGet(Ref<ItemData> clsItem);
    // The slot, or -1. The caller takes the item from where it was and rebuilds the stats.
    int ItemEquipe(Ref<ItemData> clsItem, int itemFrom);
    // 0, or -1 when refused.
    int ItemRelease(int nTarget, int itemFrom);
    void ItemThrow(Ref<ItemData> clsItem);

    template <class Archive> void Fields(Archive& a)
    {
        a("m_nUnitId", m_nUnitId);
        a("m_nUnitDiv", m_nUnitDiv);
        a("m_strName", m_strName);
        a("m_clsPos", m_clsPos);
        a("m_nDirection", m_nDirection);
        a("m_clsBaseStatus", m_clsBaseStatus);
        a("m_clsRealStatus", m_clsRealStatus);
        a("m_clsGrowStatus", m_clsGrowStatus);
        a("m_clsJob", m_clsJob);
        a("m_arrEquipe", m_arrEquipe);
        a("m_arrSkillNo", m_arrSkillNo);
        a("m_nImageIndex", m_nImageIndex);
        a("m_AnimIndex", m_AnimIndex);
        a("m_MotionDiv", m_MotionDiv);
        a("m_MotionFrame", m_MotionFrame);
        a("m_MotionDep", m_MotionDep);
        a("m_MotionDst", m_MotionDst);
        a("m_MotionNum", m_MotionNum);
        a("m_MotionReserve", m_MotionReserve);
        a("m_MotionRsvDst", m_MotionRsvDst);
        a("m_MotionRsvFrm", m_MotionRsvFrm);
        a("m_InitPosX", m_InitPosX);
        a("m_InitPosY", m_InitPosY);
        a("m_InitColorR", m_InitColorR);
        a("m_InitColorG", m_InitColorG);
        a("m_InitColorB", m_InitColorB);
        a("m_InitColorA", m_InitColorA);
        a("m_DamageArray", m_DamageArray);
        a("m_CriticalFlg", m_CriticalFlg);
        a("m_AtkExtFlg", m_AtkExtFlg);
        a("m_SkillId", m_SkillId);
        a("m_LoopCnt", m_LoopCnt);
        a("m_LoopNum", m_LoopNum);
        a("m_RsvSkillId", m_RsvSkillId);
        a("m_Hate", m_Hate);
        a("m_SkillCoolTime", m_SkillCoolTime);
    }

    // Frames of each motion at the current game speed.
    static inline int m_MoveFrame = C_FRM_MOVE_DEFF;
    static inline int m_AtackFrame = C_FRM_ATTACK_DEFF;
    static inline int m_DamageFrame = C_FRM_DAMAGE_DEFF;
    static inline int m_FlyingFrame = C_FRM_FLYING_DEFF; // per cell
    static inline int C_FRM_MOVE_HIGH = 3;               // a step at the chosen speed

    int m_nUnitId = 0; // the species of an enemy
    int m_nUnitDiv = C_UNT_PLAYER;
    std::string m_strName;
    Pos m_clsPos; // (0, 0), where nobody can stand, until it is placed
    int m_nDirection = C_DIR_DOWN;
    Ref<Status> m_clsBaseStatus; // level, experience, gold and what levels have added
    Ref<Status> m_clsRealStatus; // what the rules read; holds current HP, stamina, effects and traits
    Ref<Status> m_clsGrowStatus; // growth rates on top of the job's
    Ref<Job> m_clsJob;
    Array<Ref<ItemData>> m_arrEquipe; // by C_EQP_*
    List<int> m_arrSkillNo;
    int m_nImageIndex = 0;
    int m_AnimIndex = 0;
    List<Sprite> m_sprImage; // not saved

    int m_MotionDiv = C_MTN_NON;
    int m_MotionFrame = 0; // frames left
    std::optional<Pos> m_MotionDep;
    std::optional<Pos> m_MotionDst;
    int m_MotionNum = 0; // frames in all
    int m_MotionReserve = C_MTN_NON;
    std::optional<Pos> m_MotionRsvDst;
    int m_MotionRsvFrm = 0;
    float m_InitPosX = 0; // the chip's offset from its cell when the motion began
    float m_InitPosY = 0;
    float m_InitColorR = 0; // and its tint
    float m_InitColorG = 0;
    float m_InitColorB = 0;
    float m_InitColorA = 0;
    List<int> m_DamageArray; // amounts waiting to be shown; 0 is a miss
    bool m_CriticalFlg = false;
    bool m_AtkExtFlg = false; // a unit stood on the target cell when the swing began
    int m_SkillId = 0;
    int m_LoopCnt = 0; // extra swings played
    int m_LoopNum = 0; // and granted
    int m_RsvSkillId = 0;
    int m_Hate = 0;
    OrderedMap<int> m_SkillCoolTime;
};
