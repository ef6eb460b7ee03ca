#pragma once

class Driver;

// Saved games to play from. Each starts a new game by taps, changes the player, saves it and opens the
// game again, up to the town.
namespace prepared {

// Everything open: every job mastered, every dungeon listed, the deck full, the bag and bank full of
// goods, and gold to spend.
void RichSave(Driver& driver);

// A character of the given level, with every dungeon listed.
void Character(Driver& driver, int level);

} // namespace prepared
