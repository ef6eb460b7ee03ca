#pragma once

#include <iosfwd>

class Driver;

// Runs a tap script, one command a line; "#" starts a comment line. Throws, naming the line, when a
// command fails or an error is caught in the game meanwhile.
void RunScript(Driver& driver, std::istream& script, std::ostream& output);
