#pragma once

#include "core/pos.h"
#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "engine/resources/sprite.h"
#include "engine/scene/handle.h"
#include "units/ai/tactics.h"

#include <string>
#include <string_view>

class ItemData;
class MasterRow;
class Object;
class UnitData;

// A species of Enemy.txt, or one enemy on a floor.
class EnemyData final : public Tactics {
public:
    static constexpr int C_DATA_COL_ID = 0;
    static constexpr int C_DATA_COL_NAM = 1;
    static constexpr int C_DATA_COL_JOB = 2;
    static constexpr int C_DATA_COL_IMG = 3;
    static constexpr int C_DATA_COL_CAPTURE = 4;
    static constexpr int C_DATA_COL_SIZE = 5;
    static constexpr int C_DATA_COL_COL = 6;
    static constexpr int C_DATA_COL_HP = 7;
    static constexpr int C_DATA_COL_STR = 8;
    static constexpr int C_DATA_COL_VIT = 9;
    static constexpr int C_DATA_COL_DEX = 10;
    static constexpr int C_DATA_COL_AGI = 11;
    static constexpr int C_DATA_COL_INT = 12;
    static constexpr int C_DATA_COL_MND = 13;
    static constexpr int C_DATA_COL_LUC = 14;
    static constexpr int C_DATA_COL_EXP = 15;
    static constexpr int C_DATA_COL_GLD = 16;
    static constexpr int C_DATA_COL_EYE = 17;
    static constexpr int C_DATA_COL_STEEL = 18;
    static constexpr int C_DATA_COL_DROP1 = 19;
    static constexpr int C_DATA_COL_DROP2 = 20;
    static constexpr int C_DATA_COL_TYPE = 21;
    static constexpr int C_DATA_COL_CLCOMMET = 22;

    static constexpr int C_AI_WALK = 0;
    static constexpr int C_AI_STOP = 1;
    static constexpr int C_AI_SERCH = 2;
    static constexpr int C_AI_FIRE = 3;
    static constexpr int C_AI_HELFIRE = 4;
    static constexpr int C_AI_HIFIRE = 5;
    static constexpr int C_AI_BLACK = 6;
    static constexpr int C_AI_POISON = 7;
    static constexpr int C_AI_DEATH = 8;
    static constexpr int C_AI_WEPONNOCK = 9;
    static constexpr int C_AI_RESERVE = 10;
    static constexpr int C_AI_GOLEM = 11;
    static constexpr int C_AI_LIZARD = 12;
    static constexpr int C_AI_WEPONBREAK = 13;
    static constexpr int C_AI_SUMI = 14; // ink
    static constexpr int C_AI_DORAGON = 15;
    static constexpr int C_AI_WYVERN = 16;
    static constexpr int C_AI_LEVELDOWN = 17;
    static constexpr int C_AI_ASIBARAI = 18; // leg sweep
    static constexpr int C_AI_MAOU_1 = 19;   // maou: the demon king
    static constexpr int C_AI_MAOU_2 = 20;
    static constexpr int C_AI_PENGUIN = 21;
    static constexpr int C_AI_STAMINA = 22;
    static constexpr int C_AI_QUEEN = 23;
    static constexpr int C_AI_STEAL = 24;
    static constexpr int C_AI_WAITFIRE = 25;
    static constexpr int C_AI_DEVILEYE = 26;
    static constexpr int C_AI_KUJIRA = 27; // whale
    static constexpr int C_AI_ARMOR = 28;
    static constexpr int C_AI_NECROMANCER = 29;
    static constexpr int C_AI_MAOU_RE_BASE = 30;
    static constexpr int C_AI_MAOU_RE_RIGHT = 31;
    static constexpr int C_AI_MAOU_RE_LEFT = 32;
    static constexpr int C_AI_SPEED_MOVE = 33;
    static constexpr int C_AI_KYOUGEKI = 34; // heavy blow
    static constexpr int C_AI_MINOTAUROS = 35;
    static constexpr int C_AI_NONE = 36;
    static constexpr int C_AI_GERYUON = 38;
    static constexpr int C_AI_DEVIL_LEADER = 39;
    static constexpr int C_AI_SATAN = 40;
    static constexpr int C_AI_BERUZEBUBU = 41;
    static constexpr int C_AI_LUCIFER = 42;
    static constexpr int C_AI_HIGH_STAMINA = 43;
    static constexpr int C_AI_ROOT_MOVE = 44; // patrols a route
    static constexpr int C_AI_LAST_HERO = 45;
    static constexpr int C_AI_ROOT_FIRE = 46;
    static constexpr int C_AI_ARROW = 47;
    static constexpr int C_AI_SLOW = 48;
    static constexpr int C_AI_SLOW_BOSS = 49;
    static constexpr int C_AI_RED_DORAGON = 50;
    static constexpr int C_AI_ATACK_FIRE = 51;
    static constexpr int C_AI_DASH = 52;
    static constexpr int C_AI_DARK_KNIGHT = 53;
    static constexpr int C_AI_CONFUSE = 54;
    static constexpr int C_AI_DEVIL_DRAGON = 55;

    // A shot carries while the Manhattan distance is below its range.
    static constexpr int C_RANGE_MAGIC = 5;
    static constexpr int C_RANGE_SHOT = 10;

    static constexpr int kNoItem = -1;

    EnemyData();
    explicit EnemyData(const MasterRow& strData);
    // A new enemy of this species. The caller gives it its level and its cell.
    Ref<EnemyData> Create(int nAI) const;

    // A sheet's sprites, arranged for m_Size.
    List<Sprite> GetEnemyImage(int nIndex) const;
    // Puts it on its cell and returns its chip; empty when the cell is taken.
    Handle<Object> CreateObject(std::string_view strName, Color color, Vec2 imageSize);
    // The chip of a new form, on the cell that it already holds.
    Handle<Object> CreateObject_Transform(std::string_view strName, Color color, Vec2 imageSize);
    // Up to nNum enemies of this floor appear around clsPos.
    static void SammonEnemy(int nNum, Pos clsPos);

    // Its decision for this turn: a step starts at once, an attack or a skill is reserved.
    void EnemyAiProc();

    // Moves and reservations beyond those that allies have too. Offsets are target minus enemy.

    // Up to nMoveNum cells in one motion.
    void MoveToTarget_Speed(Pos clsDistance, int nMoveNum);
    // Along clsDistance, which points away from the target; toward it when cornered.
    void EscapeFromTarget(Pos clsDistance);
    void FrontSkillReserve(Pos clsDistance, int skillId);
    // Aims at the cell below.
    void NonTargetSkillReserve(int skillId);
    // Fires along a row, a column or a diagonal; false when the target is out of line or reach.
    bool OutRangeAttack(Pos clsDistance, int nDistance, int nSkillId, int nRange) override;

    const Ref<UnitData>& Unit() const override { return m_EnemeyUnit; }

    Ref<UnitData> m_EnemeyUnit;
    Color m_Color;
    int m_AINo = C_AI_WALK;
    int m_DropExp = 0;
    int m_DropGold = 0;
    int m_Eye = 0;             // sight, in Manhattan cells
    int m_CaptureFlg = 0;      // 1: cannot be tamed
    int m_Size = 0;            // size class of its picture
    int m_SteelItem = kNoItem; // what can be stolen from it
    int m_SteelRate = 0;
    int m_DropItem1 = kNoItem;
    int m_DropRate1 = 0;
    int m_DropItem2 = kNoItem;
    int m_DropRate2 = 0;              // includes the first rate
    Ref<ItemData> m_AbsoluteDropItem; // carried, and left in place of any other drop
    std::string m_ClComment;          // its text in the collection
    Weak<UnitData> m_TargetUnit;      // pursued for as long as they share a room
    int m_AiCnt = 0;                  // the step of a cycle, or a patrol's heading
};
