/*
 * Follows an enemy made of a head and trailing segments through its start, growth, loss of a
 * segment and movement. The head's Entities list keeps the segments in order with the tail last,
 * and OtherEntity points at that tail. Init builds the first segments, UpdateTurnEnd grows and
 * repairs the chain, and Move pulls the segments along, so each test reads the list again after a
 * call that may change it.
 */
#include <gtest/gtest.h>

#include "sim/state/battle_frame.h"
#include "tests/sim/enemies/kinds/kinds_fixture.h"

namespace bc::sim::kinds_test {
namespace {

// A head growing a body every second turn end, bodies of id 8 and a tail
// of id 9 from their templates.
class ChainFixture : public KindFixture {
 public:
  // The templates must be registered before Init, which creates the first body and the tail from
  // them. The value row holds the period of 2 and the ids of body and tail.
  ChainFixture() {
    Use({.Enemy = {EnemyRow(8), EnemyRow(9)}, .Value = {ValueRow(7, {2, 0, 8, 9})}});
    for (const int id : {8, 9}) {
      const core::Json body = {{"type", "EntityPrototype"},
                               {"components",
                                {{"Transform2D", core::Json::object()},
                                 {"EnemyModel", {{"Id", id}, {"MEnemyState", 1}, {"CurHealth", 20 * 65536}}}}}};
      Assets().AddFromJson("Resources/EntityPrefab/Enemy/" + KindName(id) + "EntityPrototype", body);
    }
    head = AddKind(7, FPVector2(FP(20), FP::_0));
    KindOf(head).Init(F(), head);
  }
  // Returns a copy without the head, so a vector taken earlier does not show later growth or
  // losses.
  std::vector<EntityRef> Segments() { return F().ResolveList(Model(head).Entities).ToVector(); }
  EntityRef head;
};

TEST(ChainTest, StartsWithABodyAndATailBehindTheHead) {
  ChainFixture fx;
  const auto segments = fx.Segments();
  ASSERT_EQ(segments.size(), 2u);
  const EntityRef body = segments[0];
  const EntityRef tail = segments[1];
  EXPECT_EQ(fx.Model(fx.head).OtherEntity, tail);
  EXPECT_EQ(fx.Model(body).Id, 8);
  EXPECT_EQ(fx.Model(tail).Id, 9);
  // Orders count down from 9999 as bodies are added, and the head repeats the newest body's
  // number. The tail's 0 keeps it behind them all.
  EXPECT_EQ(fx.Model(fx.head).Order, 9999);
  EXPECT_EQ(fx.Model(body).Order, 9999);
  EXPECT_EQ(fx.Model(tail).Order, 0);
  EXPECT_EQ(fx.Model(body).MEntityRef, body);
  EXPECT_EQ(fx.Position(tail), fx.Position(fx.head) + FPVector2(FP::_1, FP::_0));
  EXPECT_EQ(fx.Position(body), fx.Position(fx.head));
  EXPECT_EQ(fx.F().ResolveList(fx.G().SpawnEnemyList).Count(), 2);
}

TEST(ChainTest, GrowsABodyBeforeTheTailEveryPeriodAndClosesUp) {
  ChainFixture fx;
  // The first turn end only counts. The second reaches the period of 2, adds a body and sets the
  // counter back to 0.
  EXPECT_TRUE(fx.KindOf(fx.head).UpdateTurnEnd(fx.F(), fx.head));
  EXPECT_EQ(fx.Segments().size(), 2u);
  fx.KindOf(fx.head).UpdateTurnEnd(fx.F(), fx.head);
  auto segments = fx.Segments();
  ASSERT_EQ(segments.size(), 3u);
  EXPECT_EQ(segments[2], fx.Model(fx.head).OtherEntity);  // the tail stays last
  EXPECT_EQ(fx.Model(segments[1]).Order, 9998);
  EXPECT_EQ(fx.Model(fx.head).Order, 9998);
  EXPECT_EQ(fx.Model(fx.head).Tmp_ConditionValue, FP::_0);
  EntityRef before = fx.head;
  for (const EntityRef s : segments) {
    // Neighbours may be at most 1 apart; the few raw units on top allow for fixed-point rounding.
    EXPECT_LE(FPVector2::Distance(fx.Position(before), fx.Position(s)), FP::_1 + FP::FromRaw(4));
    before = s;
  }

  // A segment that is gone leaves the chain at the next turn end.
  fx.F().Destroy(segments[0]);
  // This is the first turn end of a new period, so no new body hides the loss and 3 segments
  // become 2.
  fx.KindOf(fx.head).UpdateTurnEnd(fx.F(), fx.head);
  EXPECT_EQ(fx.Segments().size(), 2u);
}

TEST(ChainTest, HeadWalksAtTheFirstLivingHeroAndTheSegmentsFollow) {
  ChainFixture fx;
  // Opens a gap of 3 behind the head, so that the tail has something to close.
  fx.F().Get<fw::Transform2D>(fx.Segments()[1]).Position = fx.Position(fx.head) + FPVector2(FP(3), FP::_0);
  fx.G().PlayData[0].IsDead = true;  // hero 1 at (10, 0) is the target
  fx.G().CharacterMoveTimeScale = FP::_1;
  fx.G().CurCurveT = FP::_1;
  const FPVector2 start = fx.Position(fx.head);
  fx.KindOf(fx.head).Move(fx.F(), fx.head);
  EXPECT_LT(FPVector2::Distance(fx.Position(fx.head), FPVector2(FP(10), FP::_0)), FPVector2::Distance(start, FPVector2(FP(10), FP::_0)));
  const EntityRef tail = fx.Segments()[1];
  EXPECT_LT(FPVector2::Distance(fx.Position(tail), fx.Position(fx.Segments()[0])), FP(3));
  // Head, segments and target all lie on the x axis, so following must not turn the tail sideways.
  EXPECT_EQ(fx.Model(tail).TargetDirection.Y, FP::_0);

  fx.G().PlayData[1].IsDead = true;  // no hero left: nothing moves
  const FPVector2 held = fx.Position(fx.head);
  fx.KindOf(fx.head).Move(fx.F(), fx.head);
  EXPECT_EQ(fx.Position(fx.head), held);
}

}  // namespace
}  // namespace bc::sim::kinds_test
