#pragma once

#include <string>

namespace bc::fw {
class Game;
}

namespace bc::testsupport {

// Where a battle stands, for a test that gave up waiting on it: the
// verified frame's turn section and tick ("ControlSection at tick 812"),
// or that no run or no verified frame is there.
std::string BattleProgress(const fw::Game* game);

}  // namespace bc::testsupport
