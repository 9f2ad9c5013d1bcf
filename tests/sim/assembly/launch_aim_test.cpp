#include "sim/assembly/launch_aim.h"

#include <gtest/gtest.h>

#include <vector>

#include "sim/enemies/enemy_frame.h"
#include "sim/enemies/enemy_model.h"
#include "tests/sim/assembly/assembled_battle.h"
#include "tests/sim/battle_fixture.h"

namespace bc::sim::testing {
namespace {

// The first hero in its control phase with the living enemies placed
// relative to it: the first ones at the given offsets, the rest far out of
// any launch's reach.
struct PlacedField : AssembledBattle {
  FPVector2 hero;
  std::vector<EntityRef> placed;

  explicit PlacedField(const std::vector<FPVector2>& offsets) {
    StartTwoPlayers();
    hero = Position(G().Characters[0]);
    int far = 0;
    for (const EntityRef e : EnemyFrame::GetFilterEnemy(F())) {
      if (F().Get<EnemyModel>(e).MEnemyState == EEnemyState::Death) continue;
      auto& at = F().Get<fw::Transform2D>(e).Position;
      if (placed.size() < offsets.size()) {
        at = hero + offsets[placed.size()];
        placed.push_back(e);
      } else {
        at = FPVector2(Fp(-14 + 0.6 * (far % 8)), Fp(-14 + 0.6 * (far / 8)));
        ++far;
      }
    }
  }

  // The launch along the drag, played until the attack has chosen its targets.
  int TargetsOfLaunch(FPVector2 drag) {
    CommandMoveToTarget c;
    c.DragStartPoint = hero;
    c.DragCurrentPoint = hero + drag;
    c.CommandPlayer = PlayerRef::FromSlot(0);
    Queue(0, c);
    if (!StepUntil(EGameTurnSection::BattleSection)) return -1;
    return F().ResolveList(F().Section<BattleSectionComponent>().TargetEntities).Count();
  }
};

TEST(LaunchAim, GoesForTheGroupOverTheNearestEnemyAndTheSimHitsWhatItCounted) {
  // One enemy right beside the hero, three together six units to its right.
  PlacedField field({FPVector2(Fp(0), Fp(1)), FPVector2(Fp(6), Fp(0)), FPVector2(Fp(6.5), Fp(1.1)), FPVector2(Fp(6.5), Fp(-1.1))});
  ASSERT_GE(field.placed.size(), 4u) << "the first wave has too few enemies to place";
  const LaunchAim aim = LaunchAimSearch::Best(field.F(), 0);
  EXPECT_EQ(aim.Swept, 3);
  EXPECT_GT(aim.Drag.X, FP::_0);
  EXPECT_EQ(field.TargetsOfLaunch(aim.Drag), 3);
}

TEST(LaunchAim, WithNothingInReachHeadsForTheNearestEnemyAsFarAsItGoes) {
  // The nearest enemy stands straight below the hero, beyond its reach.
  PlacedField field({FPVector2(Fp(0), Fp(-15))});
  ASSERT_FALSE(field.placed.empty());
  const LaunchAim aim = LaunchAimSearch::Best(field.F(), 0);
  EXPECT_EQ(aim.Swept, 0);
  EXPECT_EQ(aim.Drag.X, FP::_0);
  EXPECT_EQ(aim.Drag.Y, -field.G().PlayerWeaponStats[0].MaxDistance);
}

}  // namespace
}  // namespace bc::sim::testing
