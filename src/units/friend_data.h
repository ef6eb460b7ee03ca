#pragma once

#include "core/pos.h"
#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "engine/resources/sprite.h"
#include "engine/scene/handle.h"
#include "units/ai/tactics.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class ItemData;
class Object;
class Status;
class UnitData;

// An ally of the player: a summoned monster, a doll, an object or a tamed pet.
class FriendData final : public Tactics, public SelfRef<FriendData> {
public:
    static constexpr const char* kRecordName = "FriendData";

    static constexpr int C_AI_DOLL_ATTACK = 0;
    static constexpr int C_AI_DOLL_MAGIC = 1;
    static constexpr int C_AI_DOLL_DEFENCE = 2;
    static constexpr int C_AI_PET_NORMAL = 3;
    static constexpr int C_AI_PET_WAIT = 4;
    static constexpr int C_AI_PET_COME = 5;
    static constexpr int C_AI_FIRE = 6;
    static constexpr int C_AI_IYASHI = 7;        // a healing tree
    static constexpr int C_AI_HIKARINO_TAMA = 8; // an orb of light
    static constexpr int C_AI_NIGURUMA = 9;      // a cart
    static constexpr int C_AI_STOP = 99;

    static constexpr int C_STATE_WAIT = 0;
    static constexpr int C_STATE_BAG = 1;
    static constexpr int C_STATE_ACTIVE = 2;

    static constexpr int C_CMD_COME = 0;
    static constexpr int C_CMD_GO = 1;
    static constexpr int C_CMD_SIDE = 2;
    static constexpr int C_CMD_STAY = 3;

    static constexpr int C_ATTACK_NORMAL = 0;
    static constexpr int C_ATTACK_FIRE = 1;
    static constexpr int C_ATTACK_ICE = 2;
    static constexpr int C_ATTACK_POISON = 3;
    static constexpr int C_ATTACK_SUMI = 4; // ink
    static constexpr int C_ATTACK_LEVELDOWN = 5;

    static constexpr int C_DIV_SAMON = 0; // summoned
    static constexpr int C_DIV_TAIM = 1;  // tamed
    static constexpr int C_DIV_CARD = 2;
    static constexpr int C_DIV_DOLL = 3;
    static constexpr int C_DIV_ANDEAD = 4;
    static constexpr int C_DIV_OBJECT = 98;
    static constexpr int C_DIV_OTHER = 99;

    static constexpr int kLevelsPerSkill = 5;

    FriendData();
    // Neither places nor lists the ally: see CreateObject. This one is built from a job,
    static Ref<FriendData> CreateFriendData(std::string_view strName, int nFriendDiv, int nJobNo, Pos pos,
                                            int nImageFrom, int nImageNo, int nAI, int nEye, Color color,
                                            Vec2 imageSize);
    // and this one from a species of enemy.
    static Ref<FriendData> CreateFriendData(int index, int div, int ai, Pos pos);
    static std::int64_t CreateFriendId();
    // The cell for one more ally of this kind. When there is none, or too many are out, it logs why.
    static std::optional<Pos> CheckSummon(std::string_view name, int div, Pos pos);

    // Looks

    // Puts it on its cell and returns its chip; empty when the cell is taken.
    Handle<Object> CreateObject(std::string_view strName, Color color, bool bSetImage);
    void SetImage();
    List<Sprite> SetPlayerImage(int nIndex);
    List<Sprite> SetEnemyImage(int nIndex);
    Color Tint() const { return {m_ColorR, m_ColorG, m_ColorB, m_ColorA}; }
    void SetTint(Color color);
    std::string GetStateString() const;
    std::string GetAttackName() const;

    // Pets

    // Brings it onto the floor near pos, at the level that its job has reached.
    void CallPet(Pos pos, const Ref<ItemData>& clsItem);
    Ref<ItemData> CreateCallItem() const;
    // The C_ATTACK_* of a pet that was an enemy of this behaviour.
    static int GetAttackType(int nAiNo);
    // Adds to the growth rates at random. The job must be the pet's own copy.
    void SetPetJobData();
    // Draws the skills that it will learn. m_AttackType must be set.
    void SkillSet();
    void LevelInit();
    void LevelUpProc(int nExp);
    // The beginning of m_SkillNo that it knows at this level.
    List<int> SkillsAtLevel(int level) const;

    // Decisions

    // Its decision for this turn: a step starts at once, an attack or a skill is reserved.
    void FriendAiProc();
    // The BuffData::C_LONG_* that it gives the player for as long as it lives.
    std::optional<int> LongEffect() const;
    void FrontSkillReserve(Pos toPos, int skillId);
    void NonTargetSkillReserve(Pos toPos, int skillId);
    // Fires along a row or a column only; false when the target is out of line or reach.
    bool OutRangeAttack(Pos clsDistance, int nDistance, int nSkillId, int nRange) override;

    const Ref<UnitData>& Unit() const override { return m_FriendUnit; }

    template <class Archive> void Fields(Archive& a)
    {
        a("m_FriendId", m_FriendId);
        a("m_FriendUnit", m_FriendUnit);
        a("m_IniStatus", m_IniStatus);
        a("m_FriendDiv", m_FriendDiv);
        a("m_ExpAddFlg", m_ExpAddFlg);
        a("m_ImageIndex", m_ImageIndex);
        a("m_ImageFrom", m_ImageFrom);
        a("m_ColorR", m_ColorR);
        a("m_ColorG", m_ColorG);
        a("m_ColorB", m_ColorB);
        a("m_ColorA", m_ColorA);
        a("m_AINo", m_AINo);
        a("m_AttackType", m_AttackType);
        a("m_DropExp", m_DropExp);
        a("m_DropGold", m_DropGold);
        a("m_Eye", m_Eye);
        a("m_InitEye", m_InitEye);
        a("m_NowState", m_NowState);
        a("m_CardFlg", m_CardFlg);
        a("m_SkillNo", m_SkillNo);
        a("m_ImageSize_x", m_ImageSize_x);
        a("m_ImageSize_y", m_ImageSize_y);
        a("m_next_floor_flg", m_next_floor_flg);
        a("m_ImageType", m_ImageType);
    }

    static inline int m_nIdCnt = 0;

    std::int64_t m_FriendId = 0; // what a calling item points to
    Ref<UnitData> m_FriendUnit;
    Ref<Status> m_IniStatus; // a pet's base block at level 1
    int m_FriendDiv = C_DIV_SAMON;
    int m_ExpAddFlg = 0; // 1: a called pet, which shares in experience
    int m_ImageIndex = 0;
    int m_ImageFrom = 0; // 0: the portraits' sheets; otherwise the monsters'
    float m_ColorR = 0;
    float m_ColorG = 0;
    float m_ColorB = 0;
    float m_ColorA = 0;
    int m_AINo = C_AI_DOLL_ATTACK;
    int m_AttackType = C_ATTACK_NORMAL;
    int m_DropExp = 0;
    int m_DropGold = 0;
    int m_Eye = 0; // sight, in Manhattan cells
    int m_InitEye = 0;
    int m_NowState = C_STATE_WAIT;
    bool m_CardFlg = false; // summoned by a card
    List<int> m_SkillNo;    // a pet's skills in the order it learns them
    float m_ImageSize_x = 0;
    float m_ImageSize_y = 0;
    int m_next_floor_flg = 1; // 1: follows down the stairs
    int m_ImageType = 0;      // 0: a monster sheet's rows are reordered; 1: they are not
};
