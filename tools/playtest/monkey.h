#pragma once

#include <iosfwd>

class Driver;

// Taps, holds, drags and types at random over whatever is shown, in town and in runs, from a save with
// everything open, and restarts the game now and then. Prints one line of JSON; false when an error
// was caught or the game got stuck.
bool PlayMonkey(Driver& driver, int frames, int seed, std::ostream& out);
