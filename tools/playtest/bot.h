#pragma once

#include <iosfwd>

class Driver;

// Plays runs of one dungeon the way a sensible player would, through the pointer alone: it explores,
// fights, eats, heals, equips, uses skills and takes the stairs. Prints one line of JSON; false when
// an error was caught or the game got stuck.
bool PlayBot(Driver& driver, int dungeonId, int runs, int level, std::ostream& out);
