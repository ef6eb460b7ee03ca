#pragma once

#include "core/pos.h"
#include "engine/base/color.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "engine/resources/sprite.h"
#include "engine/scene/handle.h"

#include <optional>
#include <string_view>
#include <variant>

class EnemyData;
class ItemData;
class MasterRow;
class Object;
class SkillData;
class TrapData;
class UnitData;

// A thing that belongs to a floor: an enemy, a trap, an item, or something in flight. The same record
// is the template, read from Dungeon.txt, that such things are placed from.
class DungeonObject : public SelfRef<DungeonObject> {
public:
    using Value = std::variant<std::monostate, Ref<EnemyData>, Ref<TrapData>, Ref<ItemData>, Ref<SkillData>>;

    static constexpr int C_OBJ_DIV_ENEMY = 0;
    static constexpr int C_OBJ_DIV_TRAP = 1;
    static constexpr int C_OBJ_DIV_ITEM = 2;
    static constexpr int C_OBJ_DIV_SKILL = 3;

    static constexpr int C_MTN_NON = 0;
    static constexpr int C_MTN_ITEM_MOVE = 1;
    static constexpr int C_MTN_SKILL_MOVE = 2;

    static constexpr std::string_view C_DIV_STR_ENEMY = "EN";
    static constexpr std::string_view C_DIV_STR_TRAP = "TR";
    static constexpr std::string_view C_DIV_STR_ITEM = "IT";

    static constexpr int C_DATA_COL_DTL_DIV = 0;
    static constexpr int C_DATA_COL_DTL_OBJ_ID = 1;
    static constexpr int C_DATA_COL_DTL_TGT_ID = 2;
    static constexpr int C_DATA_COL_DTL_START = 3;
    static constexpr int C_DATA_COL_DTL_END = 4;
    static constexpr int C_DATA_COL_DTL_POP_RATE = 5;
    static constexpr int C_DATA_COL_DTL_LAVEL = 6;
    static constexpr int C_DATA_COL_DTL_AI = 7;

    DungeonObject() = default;
    // A template.
    explicit DungeonObject(const MasterRow& strData);
    // A thing made during play; its kind follows from the value.
    DungeonObject(Value value, Pos pos);

    // Copies get a fresh value of their own; an item's is rolled anew.
    Ref<DungeonObject> Clone() const;
    Ref<DungeonObject> Create(Pos pos) const;

    // m_Value as what it is; empty when it is something else.
    Ref<EnemyData> Enemy() const { return As<EnemyData>(); }
    Ref<TrapData> Trap() const { return As<TrapData>(); }
    Ref<ItemData> Item() const { return As<ItemData>(); }
    Ref<SkillData> Skill() const { return As<SkillData>(); }

    // Room on the current floor

    // Where an item dropped at pDst comes to lie.
    static std::optional<Pos> CheckItemSet(Pos pDst);
    // A vacant cell at or beside pDst.
    static std::optional<Pos> CheckUnitSet(Pos pDst);
    // Lays the item at or near clsPos, with its chip; false when no cell is free.
    static bool CreateItemObject(Pos clsPos, Ref<ItemData> clsItem);
    // Lays the item on exactly this cell, with its chip behind all others. Returns the chip.
    static Handle<Object> LayItem(Pos pos, Ref<ItemData> item);
    // Spills the contents around pos and empties the box.
    static void BoxItemDrop(Ref<ItemData> box, Pos pos);

    // Flight

    // Launches an item or a skill the way clsUnit faces; nAddNum more pictures fly along.
    static void CreateFlyingObject(int nDiv, Pos clsPos, Value obj, Ref<UnitData> clsUnit, Sprite spr, Color color,
                                   int range, int nAddNum);
    // Starts the step to the next cell.
    void MotionSet(int nMotionDiv, Handle<Object> obj, Pos destination, int frame, int range);
    // Each plays one frame, and is true while the flight goes on.
    bool Motion();
    bool MoveItem();
    bool MoveSkill();

    static inline List<Sprite> m_FlyingImage;

    int m_ObjectId = 0; // the name by which fixed floors place it
    int m_ObjectDiv = C_OBJ_DIV_ENEMY;
    int m_TargetId = 0; // enemy id, trap kind or item id
    int m_StartFloor = 0;
    int m_EndFloor = 0;
    int m_PopRate = 0; // placement weight
    int m_Level = 0;
    Pos m_Pos;
    Value m_Value;

    int m_MotionDiv = C_MTN_NON;
    int m_MotionFrame = 0; // frames left of the step
    std::optional<Pos> m_MotionDep;
    std::optional<Pos> m_MotionDst;
    int m_MotionNum = 0;
    int m_Range = 0;      // cells left
    float m_InitPosX = 0; // where the picture would be on cell (0, 0)
    float m_InitPosY = 0;
    bool m_HitExtFlg = false; // a unit stood on the destination when the step began
    Ref<UnitData> m_clsUnit;  // the thrower

private:
    template <class T> Ref<T> As() const
    {
        const Ref<T>* value = std::get_if<Ref<T>>(&m_Value);
        return value ? *value : nullptr;
    }
};
