#pragma once

class Driver;

// Saved games to play from. Each starts a new game by taps, changes the player, saves it and opens the
// game again, up to the town.
namespace prepared {

// Everything open: every job mastered, every dungeon listed, the deck full, the bag and bank full of
// goods, two tamed monsters, one of them to call from the bag, and gold to spend.
void RichSave(Driver& driver);

// The tier of jobs that a character of the given level works in: 0 below level 4, then one more for
// every 8 levels (1 from 4, 2 from 12, 3 from 20, 4 from 28, 5 from 36).
int Tier(int level);

// A character of about the strength of the given level, outfitted for the dungeon, since levels last one run: it is the
// one that leaves a story dungeon at that level. It has mastered every job of the tiers below `Tier(level)`, works as
// the first fighter of that tier (the adventurer on tier 0), and is outfitted. Every dungeon is listed.
void Character(Driver& driver, int level, int dungeonId);

// Outfits the current character anew for the given level and dungeon, as after a death (with nothing at
// all for a dungeon that lets nothing in): for each slot the best
// one-handed equipment of the shop (above level 36 of all goods) that 5 x level x level gold buys (the income of runs
// grows with their depth: 125 gold at level 5, 2,000 at 20, 6,480 at 36), 2 healing drugs and 1 more for every 4 levels
// (8 at most: herbs, from level 8 回復薬, from level 20 上回復薬), 2 lunches, and 20 gold a level.
void Outfit(Driver& driver, int level, int dungeonId);

} // namespace prepared
