#include "sim/assembly/launch_aim.h"

#include <optional>
#include <vector>

#include "data/tables/column_enums.h"
#include "platform/sim_framework/fp/fp_math.h"
#include "platform/sim_framework/physics2d/physics2d.h"
#include "platform/sim_framework/physics2d/physics_collider2d.h"
#include "platform/sim_framework/physics2d/transform2d.h"
#include "sim/enemies/enemy_frame.h"
#include "sim/enemies/enemy_model.h"
#include "sim/state/tools.h"

namespace bc::sim {
namespace {

std::optional<FPVector2> NearestLivingEnemy(BattleFrame& f, FPVector2 from) {
  std::optional<FPVector2> best;
  FP bestDistance;
  for (const EntityRef e : EnemyFrame::GetFilterEnemy(f)) {
    const auto& m = f.Get<EnemyModel>(e);
    const auto* t = f.TryGet<fw::Transform2D>(e);
    if (m.MEnemyState == EEnemyState::Death || t == nullptr) continue;
    const FP d = FPVector2::DistanceSquared(from, t->Position);
    if (!best || d < bestDistance) {
      best = t->Position;
      bestDistance = d;
    }
  }
  return best;
}

FP DistanceToSegment(FPVector2 p, FPVector2 a, FPVector2 b) {
  const FPVector2 ab = b - a;
  const FP lengthSquared = FPVector2::Dot(ab, ab);
  const FP t = lengthSquared > FP::_0 ? fw::FPMath::Clamp01(FPVector2::Dot(p - a, ab) / lengthSquared) : FP::_0;
  return FPVector2::Distance(p, a + ab * t);
}

// What a launch would do: the enemies it would hit, those of them a single
// hit of the hero's attack would kill, and the bosses among them.
struct Score {
  std::int32_t Bosses = 0;
  std::int32_t Kills = 0;
  std::int32_t Hits = 0;
  bool operator>(const Score& o) const {
    if (Bosses != o.Bosses) return Bosses > o.Bosses;
    return Kills != o.Kills ? Kills > o.Kills : Hits > o.Hits;
  }
  bool operator==(const Score& o) const = default;
};

// Enemies the hero's body touches on its way are pushed aside and mostly
// out of the fan, so only those clear of its path count.
Score ScoreOf(BattleFrame& f, const std::vector<EntityRef>& reached, FPVector2 from, FPVector2 to, FP bodyRadius, FP hit) {
  Score score;
  for (const EntityRef e : reached) {
    const auto* c = f.TryGet<fw::PhysicsCollider2D>(e);
    const FP radius = c != nullptr ? c->Radius : FP::_0;
    if (DistanceToSegment(f.Get<fw::Transform2D>(e).Position, from, to) < bodyRadius + radius) continue;
    const auto& m = f.Get<EnemyModel>(e);
    score.Hits += 1;
    score.Kills += m.CurHealth <= hit ? 1 : 0;
    score.Bosses += m.MEnemyClass == static_cast<std::uint8_t>(data::EEnemyClass::Boss) ? 1 : 0;
  }
  return score;
}

// How far the hero's body can go along the direction before it touches a
// wall; a move of at least that length would end in the wall.
std::optional<FP> WallAhead(BattleFrame& f, FPVector2 from, FPVector2 direction, FP maxLength, FP bodyRadius) {
  const auto hit = fw::Physics2D::Raycast(f, from, direction, maxLength + bodyRadius, Tools::GetMask(MaskType::Wall));
  if (!hit) return std::nullopt;
  return hit->Distance - bodyRadius;
}

// A living enemy as the fan's reach sees it.
struct Target {
  FPVector2 Position;
  FP Radius;
  bool Kill = false;
  bool Boss = false;
};

std::vector<Target> LivingTargets(BattleFrame& f, FP hit) {
  std::vector<Target> targets;
  for (const EntityRef e : EnemyFrame::GetFilterEnemy(f)) {
    const auto& m = f.Get<EnemyModel>(e);
    const auto* t = f.TryGet<fw::Transform2D>(e);
    if (m.MEnemyState == EEnemyState::Death || t == nullptr) continue;
    targets.push_back({t->Position, m.HitColliderRange, m.CurHealth <= hit, m.MEnemyClass == static_cast<std::uint8_t>(data::EEnemyClass::Boss)});
  }
  return targets;
}

// The score of every enemy whose circle meets the fan's circle, whatever
// the fan's angle and the path: no launch with this fan scores more, so a
// launch whose bound is no better than the best so far needs no search of
// the field.
Score Bound(const std::vector<Target>& targets, FPVector2 centre, FP range) {
  Score bound;
  for (const Target& t : targets) {
    const FP reach = range + t.Radius;
    if (FPVector2::DistanceSquared(centre, t.Position) > reach * reach) continue;
    bound.Hits += 1;
    bound.Kills += t.Kill ? 1 : 0;
    bound.Bosses += t.Boss ? 1 : 0;
  }
  return bound;
}

}  // namespace

LaunchAim LaunchAimSearch::Best(BattleFrame& f, int slot) {
  const auto& g = f.Globals();
  const EntityRef hero = g.Characters[slot];
  const PlayerRef player = PlayerRef::FromSlot(slot);
  const FPVector2 from = f.Get<fw::Transform2D>(hero).Position;
  const auto* collider = f.TryGet<fw::PhysicsCollider2D>(hero);
  const FP bodyRadius = collider != nullptr ? collider->Radius : FP::_0;
  const auto& w = g.PlayerWeaponStats[slot];
  const FP rangePerUnit = f.GetTotalStat(player, ETotalStat::AttackRange);
  const FP angle = f.GetTotalStat(player, ETotalStat::AttackAngle);
  const FP hit = f.GetTotalStat(player, ETotalStat::Attack);

  const std::vector<Target> targets = LivingTargets(f, hit);

  LaunchAim best;
  Score bestScore;
  FP bestLength;
  for (std::int32_t k = 0; k < kDirections; ++k) {
    const FPVector2 direction = FPVector2::Rotate(FPVector2::Up(), FP::PiTimes2 * FP(k) / FP(kDirections));
    const auto wall = WallAhead(f, from, direction, w.MaxDistance, bodyRadius);
    for (std::int32_t j = 0; j <= kLengths; ++j) {
      const FP length = w.MinDistance + (w.MaxDistance - w.MinDistance) * FP(j) / FP(kLengths);
      if (wall && length >= *wall) break;
      // The fan the battle section takes at the end of the move.
      const FP range = w.BaseAttackRange + (length - w.MinDistance) * rangePerUnit;
      const FPVector2 to = from + direction * length;
      const Score bound = Bound(targets, to, range);
      if (bound.Hits == 0 || !(bound > bestScore || (bound == bestScore && length > bestLength))) continue;
      const auto reached = Tools::GetCirculerSectorEntityList(f, to, direction, range, angle, MaskType::Enemy);
      const Score score = ScoreOf(f, reached, from, to, bodyRadius, hit);
      if (!(score > bestScore || (score == bestScore && length > bestLength))) continue;
      best = {direction * length, score.Hits};
      bestScore = score;
      bestLength = length;
    }
  }
  if (bestScore.Hits > 0) return best;
  const auto nearest = NearestLivingEnemy(f, from);
  const FPVector2 towards = nearest && *nearest != from ? (*nearest - from).Normalized() : FPVector2::Up();
  return {towards * w.MaxDistance, 0};
}

}  // namespace bc::sim
