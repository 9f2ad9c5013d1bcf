#pragma once

#include <ostream>

namespace bc::app {

// Plays the headless battle that the command line asks for ("--seed N",
// "--mode ID"; seed 1 and mode 1 by default) from the sample tables and
// authored assets, and prints its turns and summary. 0 when the battle
// reached its result; 2 for a bad command line or an unknown mode. The seed
// also seeds the engine's random numbers.
int RunBattleFromCommandLine(int argc, char** argv, std::ostream& out, std::ostream& err);

}  // namespace bc::app
