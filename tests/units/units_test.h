#pragma once

#include "support/dungeon_test.h"
#include "units/buff_data.h"

#include <set>

// A DungeonTest with loaded dice and units that are made to measure.
class UnitsTest : public DungeonTest {
public:
    // The bounds, inclusive, of a draw in [0, 100).
    struct Draw {
        int low;
        int high = low;
    };
    static constexpr Draw kLow{0, 0};
    static constexpr Draw kHigh{80, 99};

    // Seeds the generator so that its next percentage draws come out like this.
    static void Rig(std::initializer_list<Draw> draws);

    // In the open room, a player with kSturdyHp, all seven stats 0 and no skills.
    void StartBlank();
    // Levels give this much maximum HP, in percent, and nothing else.
    static void SetGrowth(const Ref<UnitData>& unit, int hpRate);
    // A called pet at level 1.
    Ref<FriendData> AddPet(Pos pos);
    static Ref<FriendData> MakePet();

    // An effect named "効果".
    static Ref<BuffData> Give(const Ref<UnitData>& unit, int kind, int count, Ref<Status> stats = MakeRef<Status>());
    static Ref<Status> With(int Status::*stat, int value);
    // Ties the two together, each lending the other this percentage on top of its stats.
    static void Link(const Ref<UnitData>& a, const Ref<UnitData>& b, int percent = 0);
    // Puts a card of this CardData::C_WAIT_* into the hand.
    static void HoldCard(int waitKind);
    // Equipment without stats, of an ItemData::C_EQP_DIV_*, with these rows of EquipeType.txt.
    static Ref<ItemData> Gear(int division, const List<int>& traits = {}, int hands = ItemData::C_HAND_ONE);
    static void Wear(const List<int>& traits);

    static Status& Stats(const Ref<UnitData>& unit) { return *unit->m_clsRealStatus; }
    // The damage of one hit that is neither critical, fatal nor avoided.
    static int PlainHit(const Ref<UnitData>& from, const Ref<UnitData>& to, int damage);
    static void PlayOut(const Ref<UnitData>& unit);
    static int TimesLogged(std::string_view text);

    // Deeds are skill ids and these two.
    static constexpr int kMoves = -1;
    static constexpr int kAttacks = -2;
    // Plays turns in which the player does nothing and is kept alive, and tells what the unit did in them.
    std::set<int> Watch(const Ref<UnitData>& unit, int turns);
};
