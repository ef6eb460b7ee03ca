#pragma once

#include "engine/base/ref.h"

class ItemData;
class UnitData;

// What items do when they are used, thrown or worn.
class ItemEffect {
public:
    static constexpr int C_TMG_USE = 0;
    static constexpr int C_TMG_HIT = 1;    // thrown at the unit
    static constexpr int C_TMG_EQUIPE = 2; // worn, while the stats are computed

    static constexpr int C_EFT_ADD = 0; // restores by an amount
    static constexpr int C_EFT_MLP = 1; // restores by a percentage
    static constexpr int C_EFT_RETURN = 2;
    static constexpr int C_EFT_ARROW = 3;
    static constexpr int C_EFT_BULLET = 4;
    static constexpr int C_EFT_STONE = 5;
    static constexpr int C_EFT_FRUMBRG = 6; // the flamberge
    static constexpr int C_EFT_MURAMASA = 7;
    static constexpr int C_EFT_BUFF = 8;
    static constexpr int C_EFT_CURE = 9;
    static constexpr int C_EFT_BADFOOD = 10;
    static constexpr int C_EFT_ALLATACK = 11;
    static constexpr int C_EFT_ALLBUFF = 12;
    static constexpr int C_EFT_SERCH = 13; // identifies the bag
    static constexpr int C_EFT_BASE_ADD = 25;
    static constexpr int C_EFT_TYPE_ADD = 26;
    static constexpr int C_EFT_BUFF_FOOD = 27;
    static constexpr int C_EFT_BRAVE_FOOD = 28;
    static constexpr int C_EFT_CURE_FOOD = 29;
    static constexpr int C_EFT_HOLY_WARTER = 30;
    static constexpr int C_EFT_MAP_RELEASE = 31;
    static constexpr int C_EFT_EQUIPE_TYPE = 32; // gives a piece of equipment a trait
    static constexpr int C_EFT_DMG_DRUG = 33;
    static constexpr int C_EFT_EXPLODE = 34;
    static constexpr int C_EFT_CALL_MONSTER = 35;
    static constexpr int C_EFT_SKILL_EXE = 36;
    static constexpr int C_EFT_PLAYER_BUFF = 37;
    static constexpr int C_EFT_BOX_NORMAL = 38;
    static constexpr int C_EFT_BOX_KATAI = 39; // hard: does not break when thrown
    static constexpr int C_EFT_BOX_BANK = 40;
    static constexpr int C_EFT_BOX_CHANGE = 41;
    static constexpr int C_EFT_BOX_GOLD = 42;
    static constexpr int C_EFT_BOX_CHECK = 43;
    static constexpr int C_EFT_BOX_BAKUHATSU = 44; // explodes
    static constexpr int C_EFT_BOX_LUNCH = 45;
    static constexpr int C_EFT_BOX_UPGRADE = 46;
    static constexpr int C_EFT_BOOK_KANPA = 48; // sees through traps
    static constexpr int C_EFT_SKILL_EXE_EXTRA = 49;

    // Runs the item's effect on the unit, and identifies the item unless it is a box.
    static void EffectExecute(Ref<ItemData> clsItem, Ref<UnitData> clsUnit, int nTiming);
};
