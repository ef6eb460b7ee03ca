#pragma once

#include "actions/skill_codes.h"
#include "core/pos.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "engine/resources/sprite.h"
#include "engine/scene/handle.h"

#include <string>

class MasterRow;
class Object;
class Status;
class UnitData;

// One skill: a row of Skill.txt, or a working copy of one. Whoever uses a skill holds a copy of
// their own, so effects are free to write into it.
class SkillData : public SkillCodes, public SelfRef<SkillData> {
public:
    struct SkillIdComp {
        bool operator()(const Ref<SkillData>& a, const Ref<SkillData>& b) const
        {
            return a->m_nSkillIdSkill < b->m_nSkillIdSkill;
        }
    };

    static constexpr int kWholeStack = -1; // as a count of bullets
    static constexpr int kAnyDirection = -1;

    static inline List<Sprite> m_arrIcon; // icons of skills and status effects

    int m_nSkillIdJob = 0;
    int m_nSkillIdSkill = 0;
    int m_nSkillDiv = 0; // C_SKILL_KIND_*
    int m_nSkillTag = 0;
    std::string m_strName;
    Ref<Status> m_clsStatus; // percent factors or plain values; its m_nTrapRate is also a range in cells
    int m_nEffectNo = 0;     // C_ECT_*
    int m_nHP = 0;           // cost
    int m_nStamina = 0;      // cost, before the user's traits
    int m_nItemNum = 0;
    int m_nTurnNum = 0; // a duration, a chance or a power, by effect
    int m_nWeponDiv = -1;
    int m_nImageBase = 0; // 0: the skill icons, otherwise the item icons
    int m_nImageIndex = 0;
    int m_nItemId = 0;
    int m_nExtraValue = 0;
    std::string m_strComment;
    int m_nBuffId = 0;
    int m_nEffectIndex = 0;
    int m_nEffectStart = 0;
    int m_nEffectFrame = 0;
    int m_nEffectAdd = 0; // 0: no animation
    int m_nFlyingIndex = 0;
    std::string m_strFlyingColor; // "r;g;b", or the skill ids of a sub-skill panel

    // Written at launch and read when the projectile arrives
    int m_Money = 0;
    int m_BulletNum = 0;
    int m_CurseDamage = 0;

    // The record

    SkillData();
    explicit SkillData(const MasterRow& row);

    Ref<SkillData> Clone() const;
    // A fresh copy; empty for an unknown id.
    static Ref<SkillData> GetSkillFromMaster(int nSkillId);

    Sprite GetImage() const;
    std::string GetName_Color() const;

    int GetUseStamina(const Ref<UnitData>& ud) const;
    // Takes the stamina and HP of one use, or logs why it cannot and returns false.
    bool PayCost(const Ref<UnitData>& ud) const;

    // Effects

    // 1 when the target has survived a blow that its motion may repeat, otherwise 0.
    int ExecuteSkill(int nTiming, Ref<UnitData> from, Ref<UnitData> to);

    // Damage and healing

    int GetPhysicNormalDamage(const Ref<UnitData>& from, const Ref<UnitData>& to) const;
    int GetMagicNormalDamage(const Ref<UnitData>& from, const Ref<UnitData>& to) const;
    int GetPanetrateNormalDamage(const Ref<UnitData>& from, const Ref<UnitData>& to) const;
    static int PhysicsDamageCommonCulc(int nDamage, const Ref<UnitData>& from, const Ref<UnitData>& to);
    static int MagicDamageCommonCulc(int intDamage, const Ref<UnitData>& from, const Ref<UnitData>& to);
    static int PanetrateDamageCommonCulc(int nDamage, const Ref<UnitData>& from, const Ref<UnitData>& to);
    static int MagicHealCommonCulc(int intHeal, const Ref<UnitData>& from, const Ref<UnitData>& to);

    // Arrows and bullets

    int ArrowDamageCulc(const Ref<UnitData>& from, const Ref<UnitData>& to) const;
    int BulletDamageCulc(const Ref<UnitData>& from, const Ref<UnitData>& to) const;
    int BulletDamageCulc_Magic(const Ref<UnitData>& from, const Ref<UnitData>& to) const;
    // The long-shot bonus.
    static int ArrowBulletPublicCulc(const Ref<UnitData>& from, const Ref<UnitData>& to, int damage);
    // A shot at a weak spot may stun.
    static void ArrowBulletOtherCulc(const Ref<UnitData>& from, const Ref<UnitData>& to);
    // True when the player stops the projectile.
    static bool ShotBlock(const Ref<UnitData>& to);
    // Returns 1 when a lock-on spared the ammunition.
    static int BulletUse(const Ref<UnitData>& from, int nUseNum, int nItemId);

    // What the elements leave behind

    static void FireMagicAfter(Ref<UnitData> from, Ref<UnitData> to, int rate);
    static void IceMagicAfter(Ref<UnitData> from, Ref<UnitData> to, int rate);
    void StoneMagicAfter(Ref<UnitData> from, Ref<UnitData> to, int rate) const;
    void WindMagicAfter(Ref<UnitData> from, Ref<UnitData> to, int direction, int power) const;
    // Fire sets off the flour (komugi) that was thrown over the target.
    static void KomugiExprodProc(Ref<UnitData> target, Ref<UnitData> ud);

    // Shapes and movements

    static void ExprodProc(Pos clsPos, int nDamageType, int nRange, int nDamage);
    static void ExprodProc_Cell(Pos clsPos, int nDamageType, int nDamage);
    static void PoisonGas(Pos clsPos);
    static void PoisonGas_Cell(Pos clsPos);
    // Pushes a unit, and returns the cells it enters. Others in its way are blown aside, stop it, or are passed over.
    List<Pos> SkillMove(Ref<UnitData> unit, int direction, int distance, bool unit_blow, bool unit_stop,
                        bool reserve) const;
    // A dash that cuts everyone it passes. Returns the landing cell, if there is one.
    List<Pos> SkillSlash(Ref<UnitData> unit, int direction, int distance, int explode, bool reserve);
    // The nine cells of the cone, in the order in which they are hit.
    static List<Pos> GetShotgunPos(const Ref<UnitData>& from);

    // Animations

    void SetEffect(const Ref<UnitData>& clsTo) const;
    void SetEffect(Pos p, float size) const;
    static void SetEffect(Pos p, int nIndex, int nFrame, int nAdd, int nStart);
    static void SetEffect(Handle<Object> go, int nIndex, int nFrame, int nAdd, int nStart);

    // The screen

    static void FormChangeSkillChange(const Ref<UnitData>& unit, int form);
    static void CreateTargetSelect(Pos pos, Ref<SkillData> skill, int range);

    static constexpr const char* kRecordName = "SkillData";
    template <class Archive> void Fields(Archive& a)
    {
        a("m_nSkillIdJob", m_nSkillIdJob);
        a("m_nSkillIdSkill", m_nSkillIdSkill);
        a("m_nSkillDiv", m_nSkillDiv);
        a("m_nSkillTag", m_nSkillTag);
        a("m_strName", m_strName);
        a("m_clsStatus", m_clsStatus);
        a("m_nEffectNo", m_nEffectNo);
        a("m_nHP", m_nHP);
        a("m_nStamina", m_nStamina);
        a("m_nItemNum", m_nItemNum);
        a("m_nTurnNum", m_nTurnNum);
        a("m_nWeponDiv", m_nWeponDiv);
        a("m_nImageBase", m_nImageBase);
        a("m_nImageIndex", m_nImageIndex);
        a("m_nItemId", m_nItemId);
        a("m_nExtraValue", m_nExtraValue);
        a("m_strComment", m_strComment);
        a("m_nBuffId", m_nBuffId);
        a("m_nEffectIndex", m_nEffectIndex);
        a("m_nEffectStart", m_nEffectStart);
        a("m_nEffectFrame", m_nEffectFrame);
        a("m_nEffectAdd", m_nEffectAdd);
        a("m_nFlyingIndex", m_nFlyingIndex);
        a("m_strFlyingColor", m_strFlyingColor);
        a("m_Money", m_Money);
        a("m_BulletNum", m_BulletNum);
        a("m_CurseDamage", m_CurseDamage);
    }
};
