#pragma once

#include "core/game_main.h"
#include "engine/base/ref.h"

#include <string>

class BuffData;
class Status;
class UnitData;

// What each kind of status effect does when it runs. The results are those of BuffData::Execute.
namespace buffs {

// One run of one effect.
struct Tick {
    BuffData& effect;
    Ref<UnitData> owner;
    Status& stats; // the owner's
    int timing;

    // Logs "<owner>は<effect>により" and what came of it.
    void Report(const std::string& outcome, GameMain::LOG_TYPE type = GameMain::NORMAL) const;
    void Hurt(int amount) const;
    void Heal(int amount) const;
    // Removes the effect now.
    void End() const;
};

// ailments.cpp
int Poison(const Tick& tick);
int Immobilise(const Tick& tick);
int Confuse(const Tick& tick);
int HoldFeet(const Tick& tick);
int Sleep(const Tick& tick);
int EveryOtherTurn(const Tick& tick);

// boons.cpp
int Fire(const Tick& tick);
int LockOn(const Tick& tick);
int Regenerate(const Tick& tick);
int Fly(const Tick& tick);
int EmptyShell(const Tick& tick);
int PetLink(const Tick& tick);
int HealingTune(const Tick& tick);
int PayUpkeep(const Tick& tick);

// bargains.cpp: power now, at a price
int Countdown(const Tick& tick);
int Dainsleif(const Tick& tick);
int Tyrfing(const Tick& tick);
int DragonHeart(const Tick& tick);
int DemonSoul(const Tick& tick);
int FinalForm(const Tick& tick);
int Contract(const Tick& tick);

} // namespace buffs
