/*
 * Supplies the number conversion, geometry and boss-stage steps that the battle rules share. The
 * fan query is the centre of the geometry: it takes a layer mask from GetMask, collects candidates
 * with a wide circle overlap, then narrows them by circle crossing, by angle and, where needed, by
 * rays along the fan's edges. The helpers keep no state of their own; what they change lies in the
 * frame, namely its random generator, its globals and its events.
 */
#include "sim/state/tools.h"

#include <charconv>
#include <cmath>
#include <string>

#include "platform/sim_framework/physics2d/physics2d.h"
#include "platform/sim_framework/physics2d/physics_collider2d.h"
#include "platform/sim_framework/physics2d/transform2d.h"
#include "sim/state/battle_frame.h"
#include "sim/state/battle_physics.h"
#include "sim/state/battle_rules.h"
#include "sim/state/events.h"

namespace bc::sim {
namespace {

// Rounds the decimal text "digits[.digits]" (no sign) to two decimals,
// halves away from zero, and drops trailing zeros: the "0.##" form.
std::string RoundToTwoDecimals(std::string text) {
  // Works on digits, so no binary rounding creeps in. "9.995" splits into "9" and "995"; the third
  // decimal 5 rounds up, "999" carries over to "1000", and splitting off two digits again gives
  // "10" and "00", hence "10".
  const auto dot = text.find('.');
  std::string whole = dot == std::string::npos ? text : text.substr(0, dot);
  std::string fraction = dot == std::string::npos ? std::string() : text.substr(dot + 1);
  const bool roundUp = fraction.size() > 2 && fraction[2] >= '5';
  fraction.resize(std::min<std::size_t>(fraction.size(), 2));
  fraction.append(2 - fraction.size(), '0');
  std::string digits = whole + fraction;
  if (roundUp) {
    int i = static_cast<int>(digits.size()) - 1;
    while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') digits[static_cast<std::size_t>(i--)] = '0';
    if (i < 0) digits.insert(digits.begin(), '1');
    else ++digits[static_cast<std::size_t>(i)];
  }
  whole = digits.substr(0, digits.size() - 2);
  fraction = digits.substr(digits.size() - 2);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  return fraction.empty() ? whole : whole + "." + fraction;
}

// Heroes and breakable projectiles are measured by their own collider, which must be a circle; for
// the other kinds the battle rules decide the radius.
std::optional<FP> CandidateRadius(fw::Frame& f, EntityRef e, MaskType kind) {
  if (kind == MaskType::Character || kind == MaskType::BreakableProjectile) {
    const auto* c = f.TryGet<fw::PhysicsCollider2D>(e);
    if (c == nullptr || c->Shape != fw::ShapeType2D::Circle) return std::nullopt;
    return c->Radius;
  }
  return BattleRules::Current().EnemyHitRadius(f, e);
}

FPVector2 PositionOf(fw::Frame& f, EntityRef e) {
  const auto* t = f.TryGet<fw::Transform2D>(e);
  return t != nullptr ? t->Position : FPVector2::Zero();
}

bool RayPasses(fw::Frame& f, FPVector2 origin, FPVector2 direction, FP length, std::uint32_t mask, EntityRef candidate) {
  // Looks through every hit, not just the nearest, so a body standing in front does not hide the
  // candidate.
  for (const auto& hit : fw::Physics2D::RaycastAll(f, origin, direction, length, mask)) {
    if (hit.Entity == candidate) return true;
  }
  return false;
}

}  // namespace

FP Tools::ConvertToFP(float value) {
  if (std::isnan(value)) return FP::_0;
  if (std::isinf(value)) return value > 0 ? FP::MaxValue : FP::MinValue;
  char buffer[80];
  // Fixed notation keeps an exponent out of the text, which the digit handling below could not
  // read.
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed);
  std::string text(buffer, result.ptr);
  const bool negative = !text.empty() && text.front() == '-';
  if (negative) text.erase(text.begin());
  text = RoundToTwoDecimals(text);
  const auto dot = text.find('.');
  const std::string whole = text.substr(0, dot);
  const std::string fraction = dot == std::string::npos ? std::string() : text.substr(dot + 1, 14);
  // Beyond 2^47 the whole part no longer fits in FP.
  constexpr std::int64_t kMaxWhole = std::int64_t{1} << 47;
  // 2^47 is 140737488355328, 15 digits long, so a longer whole part is out of range for certain.
  // Testing the length first also keeps std::stoll from throwing on a float of up to 39 digits.
  if (whole.size() > 15) return negative ? FP::MinValue : FP::MaxValue;
  const std::int64_t i = std::stoll(whole);
  if (i >= kMaxWhole) return negative ? FP::MinValue : FP::MaxValue;
  std::int64_t raw = i * FP::kOneRaw;
  if (!fraction.empty()) {
    std::int64_t scale = 1;
    for (std::size_t k = 0; k < fraction.size(); ++k) scale *= 10;
    const std::int64_t d = std::stoll(fraction);
    // Adding half the scale makes the integer division round to nearest: for "0.29", (29 * 65536 +
    // 50) / 100 gives 19005.
    raw += (d * FP::kOneRaw + scale / 2) / scale;
  }
  return FP::FromRaw(negative ? -raw : raw);
}

std::uint32_t Tools::GetMask(MaskType type) {
  const auto& layers = BattleLayers();
  switch (type) {
    case MaskType::Enemy: return layers.GetMask({"Enemy", "Boss"});
    case MaskType::OnlyEnemy: return layers.GetMask({"Enemy"});
    case MaskType::OnlyBoss: return layers.GetMask({"Boss"});
    case MaskType::Character: return layers.GetMask({"Character"});
    case MaskType::Wall: return layers.GetMask({"Wall"});
    case MaskType::BreakableProjectile: return layers.GetMask({"Enemy_BreakableProjectile"});
  }
  // Reached only by a value without a case. The switch has no default, so a compiler can warn when
  // a new mask type is forgotten.
  return fw::PhysicsLayers2D::kAllLayers;
}

std::optional<std::vector<FPVector2>> Tools::GetCircleIntersectionVector(FPVector2 c1, FP r1, FPVector2 c2, FP r2) {
  const FP d = FPVector2::Distance(c1, c2);
  if (d > r1 + r2) return std::nullopt;
  // Equal circles meet everywhere: counted as one inside the other, which
  // also keeps the construction below from dividing by zero.
  if (d < fw::FPMath::Abs(r1 - r2) || d == FP::_0) return std::vector<FPVector2>{};
  // a is the distance from c1 along the line of centres to the chord, t half the chord's length.
  // Radii 5 and 5 at distance 6 give a = 3 and t = 4. Circles that just touch give t = 0 and so a
  // single point.
  const FP a = (r1 * r1 - r2 * r2 + d * d) / (FP::_2 * d);
  const FP t = fw::FPMath::Sqrt(r1 * r1 - a * a);
  const FPVector2 foot = c1 + ((c2 - c1) * a) / d;
  const FPVector2 offset = (FPVector2(c2.Y - c1.Y, c1.X - c2.X) * t) / d;
  std::vector<FPVector2> points{foot + offset};
  if (offset != FPVector2::Zero()) points.push_back(foot - offset);
  return points;
}

EntityRef Tools::CheckEntityInAngle(fw::Frame& f, EntityRef target, FPVector2 startPos, FPVector2 upDir, FP angle) {
  const FPVector2 offset = PositionOf(f, target) - startPos;
  // A zero offset has no direction, so it is settled before the angle is taken.
  if (offset == FPVector2::Zero()) return target;
  const FP half = FP::FromRaw(angle.Raw() / 2);
  return FPVector2::Angle(upDir, offset) <= half ? target : EntityRef::None();
}

std::vector<EntityRef> Tools::GetCirculerSectorEntityList(fw::Frame& f, FPVector2 centerPos, FPVector2 upDir, FP range, FP angle,
                                                          MaskType kind) {
  const std::uint32_t mask = GetMask(kind);
  // The query reaches twice the range on purpose; the crossing test below drops the surplus. With
  // range 3 and a candidate of radius 1, a centre 5 away is found here but dropped, as 5 > 3 + 1.
  const auto candidates = fw::Physics2D::OverlapCircle(f, centerPos, FP::_2 * range, mask);
  const FP half = FP::FromRaw(angle.Raw() / 2);
  const FP halfRadians = half * FP::Deg2Rad;
  const FPVector2 axis = upDir.Normalized();
  const FPVector2 minusEdge = FPVector2::Rotate(axis, -halfRadians);
  const FPVector2 plusEdge = FPVector2::Rotate(axis, halfRadians);
  std::vector<EntityRef> taken;
  for (const auto& candidate : candidates) {
    const EntityRef e = candidate.Entity;
    const auto radius = CandidateRadius(f, e, kind);
    if (!radius || *radius == FP::_0) continue;
    const auto crossing = GetCircleIntersectionVector(centerPos, range, PositionOf(f, e), *radius);
    if (!crossing) continue;
    bool take = !CheckEntityInAngle(f, e, centerPos, upDir, angle).IsNone();
    // An empty crossing means one circle lies inside the other. The candidate's centre may then be
    // outside the angle while its body still reaches into the fan, so touching either edge is
    // enough: in a 90 degree fan, a centre at 50 degrees can still overlap the edge at 45.
    if (!take && crossing->empty()) {
      take = RayPasses(f, centerPos, minusEdge, range, mask, e) || RayPasses(f, centerPos, plusEdge, range, mask, e);
    }
    // An entity the overlap reports twice is kept once, at its first place.
    if (take && std::find(taken.begin(), taken.end(), e) == taken.end()) taken.push_back(e);
  }
  return taken;
}

FPVector2 Tools::GetRandomPointOnCircle(fw::Frame& f, FP minRadius, FP maxRadius) {
  // Two statements fix the order of the draws; within one expression C++ could evaluate them
  // either way.
  const FP r = f.RNG.Next(minRadius, maxRadius);
  const FP a = f.RNG.Next() * FP::PiTimes2;
  return FPVector2::Rotate(FPVector2::Up() * r, a);
}

void Tools::CheckBossStage(fw::Frame& frame, EntityRef boss) {
  auto& f = BattleFrame::Of(frame);
  auto& g = f.Globals();
  // The count must already be lowered for this boss: with two bosses, the first death leaves 1 and
  // nothing happens.
  if (g.CurBossCount > 0) return;
  g.IsBossClear = true;
  g.CurBossCount = 0;
  if (f.IsLastStage()) {
    g.IsBossStage = false;
    // Without a transform on the boss, BossClearPos keeps its earlier value.
    if (const auto* t = f.TryGet<fw::Transform2D>(boss)) g.BossClearPos = t->Position;
    f.MoveSection(EGameTurnSection::ResultSection);
    return;
  }
  f.RaiseEvent(EventCrossFadeBgm{0});
  f.RaiseEvent(EventBossStageEnd{});
}

}  // namespace bc::sim
