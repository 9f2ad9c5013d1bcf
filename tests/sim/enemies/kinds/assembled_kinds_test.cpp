#include <gtest/gtest.h>

#include <set>

#include "sim/enemies/enemy_frame.h"
#include "sim/enemies/enemy_model.h"
#include "sim/enemies/enemy_section_hooks.h"
#include "tests/sim/assembly/assembled_battle.h"

namespace bc::sim {
namespace {

// Every sample enemy, each with its own kind, fights through whole turns of
// the assembled battle: no kind holds an enemy section for ever, and the
// kinds that count turns cast on their own.
TEST(AssembledEnemyKinds, EverySampleKindLetsTheTurnsGoOn) {
  testing::AssembledBattle b;
  b.StartTwoPlayers();
  std::set<std::int32_t> kinds;
  for (std::int32_t id = 1; id <= 15; ++id) {
    const EntityRef e = EnemySectionHooks::CreateTableEnemy(b.F(), id);
    ASSERT_FALSE(e.IsNone()) << id;
    b.F().Get<fw::Transform2D>(e).Position = FPVector2(FP(-7 + id), FP(6));
  }
  int casts = 0;
  for (int turn = 0; turn < 5; ++turn) {
    const PlayerRef before = b.G().Players[b.G().PlayerTurn];
    bool passed = false;
    for (int tick = 0; tick < 6000 && !passed; ++tick) {
      b.Step();
      casts += static_cast<int>(b.Raised<EventEnemyAttack>().size());
      passed = b.G().TurnSection == EGameTurnSection::ControlSection && b.G().Players[b.G().PlayerTurn] != before;
    }
    ASSERT_TRUE(passed) << "turn " << turn << " stuck in section " << static_cast<int>(b.G().TurnSection);
  }
  for (const EntityRef e : EnemyFrame::GetFilterEnemy(b.F())) kinds.insert(b.F().Get<EnemyModel>(e).Id);
  EXPECT_TRUE(kinds.contains(8) && kinds.contains(9));  // the chain's segments joined
  EXPECT_GT(casts, 0);
}

}  // namespace
}  // namespace bc::sim
