/*
 * Checks that the battle is reproducible by comparing frame checksums over one crowded scenario.
 * The first test builds the scenario twice from nothing and compares the checksum of every tick;
 * the second rewinds a single frame to a snapshot and plays the same stretch again. The scenario
 * fires everything before the first step, so both runs depend only on the fixture's fixed seed and
 * these calls.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/sim/projectiles/projectile_fixture.h"

namespace bc::sim::projectile_test {
namespace {

// Every kind at once: bounces, homing, hazard, meteor, gated and lying
// shots, a splash against a crowd.
void Scenario(ProjectileFixture& t) {
  t.AddWall(FP(8));
  t.AddWall(FP(-8));
  for (int i = 0; i < 4; ++i) t.AddEnemy(FPVector2(FP(i - 2), FP(4)));
  auto bouncing = Row(4, EProjectileType::Straight, 3, 7, 4);
  bouncing.IsWallReflect = true;
  t.Shoot(bouncing, EUnitType::Enemy, EntityRef::None(), FPVector2::Zero(), FPVector2(FP(2), Fp(-0.7)));
  t.Shoot(Row(2, EProjectileType::Homming, 4, 5, 3), EUnitType::Enemy, EntityRef::None(), FPVector2(FP(3), FP(3)),
          FPVector2(FP(3), FP(2)), t.Hero(1));
  t.Shoot(Row(3, EProjectileType::Flooring, 2, 0, 2, 0.4f), EUnitType::Enemy, EntityRef::None(), t.At(t.Hero(0)).Position,
          t.At(t.Hero(0)).Position);
  const EntityRef gated = t.Shoot(Row(1, EProjectileType::Straight, 5, 6, 2), EUnitType::Enemy, EntityRef::None(),
                                  FPVector2(FP(-3), FP(1)), FPVector2(FP(-4), FP(-6)));
  // The fixture sets the move section by plain assignment, which calls no hooks, so the one that
  // raises IsMoveState is called by hand.
  ProjectileHooks::UpdateMoveSectionInit(t.F(), gated);
  t.Shoot(Row(6, EProjectileType::Straight), EUnitType::Enemy, EntityRef::None(), FPVector2(FP(5), FP(5)), FPVector2(FP(6), FP(5)));
  auto splash = Row(4, EProjectileType::Straight, 6, 5, 3);
  splash.IsSplashAttack = true;
  ProjectileInfo info = ProjectileFrame::GetProjectileInfo(t.F(), splash, EUnitType::Character, t.Hero(0), FPVector2(FP::_0, FP(-2)),
                                                           FPVector2(FP::_0, FP(4)), EntityRef::None(), false);
  // GetProjectileInfo leaves the splash area at zero, so it is set here and the shot goes through
  // Spawn instead of Shoot.
  info.SplashArea = FP(2);
  t.Spawn(info);
  info = ProjectileFrame::GetProjectileInfo(t.F(), Row(7, EProjectileType::Flooring, 9, 12, 1), EUnitType::Character, t.Hero(0),
                                            FPVector2(FP(6), FP(14)), FPVector2(FP(1), FP(4)), EntityRef::None(), false);
  info.SplashArea = FP(3);
  info.IsCritical = true;
  t.Spawn(info);
}

std::vector<std::uint64_t> ChecksumsOver(int ticks) {
  ProjectileFixture t;
  Scenario(t);
  std::vector<std::uint64_t> sums;
  for (int i = 0; i < ticks; ++i) {
    t.Step();
    sums.push_back(t.frame->Checksum());
  }
  return sums;
}

TEST(ProjectileDeterminism, TheSameShotsGiveTheSameFrames) {
  // At 60 ticks a second 240 ticks are 4 s, as long as the longest life in the scenario, that of
  // the bouncing shot.
  const auto a = ChecksumsOver(240);
  const auto b = ChecksumsOver(240);
  EXPECT_EQ(a, b);
  // Two runs of a frozen battle would be equal too; this makes sure the state really changed.
  EXPECT_NE(a.front(), a.back());
}

TEST(ProjectileDeterminism, ResimulatingFromASnapshotReachesTheSameFrame) {
  ProjectileFixture t;
  Scenario(t);
  // The meteor has 11.18 units to fly at 12 a second, about 56 ticks, so a snapshot after 40
  // catches it in the air and its landing falls into the replayed stretch.
  t.Step(40);
  const auto snapshot = t.frame->Serialize();
  t.Step(100);
  const std::uint64_t straight = t.frame->Checksum();
  t.frame->Restore(snapshot);
  t.Step(100);
  EXPECT_EQ(t.frame->Checksum(), straight);
}

}  // namespace
}  // namespace bc::sim::projectile_test
