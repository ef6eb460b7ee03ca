#pragma once

#include <iosfwd>

class Driver;

// Plays runs of one dungeon the way a sensible player would, through the pointer alone: it explores,
// fights, eats, heals, equips, uses skills and takes the stairs. Prints one line of JSON; false when
// an error was caught or the game got stuck. A run that neither ends nor can be given up is stuck, and
// the bot stops there.
bool PlayBot(Driver& driver, int dungeonId, int runs, int level, std::ostream& out);
