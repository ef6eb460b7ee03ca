#pragma once

class Driver;

// Saved games to play from. Each starts a new game by taps, changes the player, saves it and opens the
// game again, up to the town.
namespace prepared {

// Everything open: every job mastered, every dungeon listed, the deck full, the bag and bank full of
// goods, and gold to spend.
void RichSave(Driver& driver);

// A character of about the strength of the given level, since levels last one run: the jobs of a tier
// mastered for every 8 levels, the fighter's job of the highest, the best one-handed equipment that 150
// gold a level buys, herbs and lunches. Every dungeon is listed.
void Character(Driver& driver, int level);

} // namespace prepared
