#pragma once

#include "actions/item_data.h"
#include "core/adventure_data.h"
#include "core/game_main.h"
#include "core/player_data.h"
#include "core/status.h"
#include "floor/dungeon_object.h"
#include "floor/map_data.h"
#include "floor/trap_data.h"
#include "support/game_test.h"
#include "units/enemy_data.h"
#include "units/friend_data.h"
#include "units/unit_data.h"

#include <map>
#include <ostream>
#include <string>
#include <string_view>

std::ostream& operator<<(std::ostream& out, Pos pos);

// A run on a small floor that the test draws:
//
//     StartRun({"#######",
//               "#@.a.>#",
//               "#######"});
//     const Ref<UnitData> target = AddDummy(At('a'));
//
// '#' is wall, ' ' void, '@' the start and '>' the stairs. Anything else is floor, which At() finds by
// its character. Floor drawn as ',' is corridor; each other rectangle of floor is a room.
class DungeonTest : public GameTest {
public:
    static constexpr int kDown = UnitData::C_DIR_DOWN;
    static constexpr int kLeft = UnitData::C_DIR_LEFT;
    static constexpr int kRight = UnitData::C_DIR_RIGHT;
    static constexpr int kUp = UnitData::C_DIR_TOP;

    static constexpr int kPlainDungeon = 1; // six floors, and no rules of its own
    static constexpr int kSlime = 1;
    static constexpr int kSturdyHp = 1000;

    // The player is a new adventurer who faces right. Enemies get no levels from the floor, and
    // GameMain::rnd is Random(1). Calling it again starts over with a new game: once per case of a table.
    void StartRun(const List<std::string>& drawing, int dungeonId = kPlainDungeon);
    // On an empty room of 15 x 15, with the player in its middle.
    void StartRun();
    // On the dungeon's own first floor.
    void EnterDungeon(int dungeonId);

    static Ref<UnitData> Player() { return GameMain::PlayerUnit(); }
    static Ref<MapData> Map() { return GameMain::Map(); }
    static List<Ref<ItemData>>& Bag() { return GameMain::m_PlayerData->m_BagItemArray; }
    // The last cell drawn with this character.
    Pos At(char mark) const { return m_marks.at(mark); }
    // Counted from the player's cell.
    static Pos Near(int dx, int dy) { return Player()->m_clsPos.Add(dx, dy); }

    // Setting the scene

    Ref<EnemyData> AddEnemy(Pos pos, int enemyId = kSlime, int ai = EnemyData::C_AI_WALK);
    // An enemy that never acts, with this much HP, all seven stats 0 and nothing to drop.
    Ref<UnitData> AddDummy(Pos pos, int hp = kSturdyHp);
    // A summoned monster.
    Ref<FriendData> AddAlly(Pos pos, int ai = FriendData::C_AI_STOP, int enemyId = kSlime);
    // Hidden, as the floor's own traps are.
    Ref<TrapData> AddTrap(Pos pos, int kind);
    // These three make the item plain: no random upgrade and no random trait.
    Ref<ItemData> AddItem(Pos pos, int itemId);
    Ref<ItemData> GiveItem(int itemId);
    Ref<ItemData> Equip(int itemId, int slot = UnitData::C_EQP_RIGHT);

    // These last through later rebuilds of the unit's stats.
    static void SetHp(const Ref<UnitData>& unit, int hp); // current and maximum
    static void SetStat(const Ref<UnitData>& unit, int Status::*stat, int value);
    static void GiveTrait(const Ref<UnitData>& unit, int trait);
    static void LearnSkill(int skillId);
    static int Hp(const Ref<UnitData>& unit) { return unit->m_clsRealStatus->m_nNowHp; }
    // The start and every enemy, trap and item of the floor: what tells one build of it from another.
    static List<Pos> Landmarks();

    // Playing. Each action goes the way of the control pad and then finishes the turn.

    static void Face(int direction) { Player()->m_nDirection = direction; }
    void Step(int direction);
    void Attack();
    void Throw(Ref<ItemData> item);
    void PassTurns(int turns = 1);
    // Plays frames until nothing moves and the player may act, has died or has left. Throws when that never comes.
    void FinishTurn();

    // The message log: its newest lines without their colour tags, each ended by a line break.

    static std::string Log();
    static testing::AssertionResult Logged(std::string_view text);
    static void ClearLog() { GameMain::m_MessageLogArray.Clear(); }

private:
    Ref<MapData> DrawFloor(const List<std::string>& drawing);
    void BeginRun(int dungeonId);
    void ShowFloor();

    std::map<char, Pos> m_marks;
    bool m_hasPlayed = false;
};
