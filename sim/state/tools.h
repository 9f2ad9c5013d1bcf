#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/sim_framework/ecs/frame.h"
#include "sim/state/state_enums.h"
#include "sim/state/value_types.h"

namespace bc::sim {

// Stateless helpers of the battle rules.
struct Tools {
  // A table or asset float as FP: the float's shortest round-trip decimal
  // text, rounded to at most two decimals (halves away from zero), then the
  // fraction rounded to the nearest 1/65536 (halves up). So 1.005f, whose
  // shortest text is "1.005", becomes "1.01". NaN gives 0; a value beyond
  // the FP range saturates.
  static FP ConvertToFP(float value);

  // The layer mask of a mask type; any other value is every layer.
  static std::uint32_t GetMask(MaskType type);

  // The entities of one kind that a fan reaches: apex centerPos, radius
  // range, opening angle (degrees) centred on upDir. A candidate without a
  // radius (a dead or model-less enemy, a radius of 0) is skipped.
  static std::vector<EntityRef> GetCirculerSectorEntityList(fw::Frame& f, FPVector2 centerPos, FPVector2 upDir, FP range, FP angle,
                                                             MaskType kind);

  // The crossing points of two circles: nothing when they lie apart, an
  // empty list when one lies inside the other (also for equal circles),
  // otherwise one or two points.
  static std::optional<std::vector<FPVector2>> GetCircleIntersectionVector(FPVector2 c1, FP r1, FPVector2 c2, FP r2);

  // target when the unsigned angle between upDir and (target - startPos)
  // is at most angle / 2; a target at startPos itself is taken. Otherwise
  // none.
  static EntityRef CheckEntityInAngle(fw::Frame& f, EntityRef target, FPVector2 startPos, FPVector2 upDir, FP angle);

  // Deterministic shuffle: draws every element in turn from the frame's
  // generator; the input is emptied.
  template <typename T>
  static std::vector<T> GetRandomList(std::vector<T>& list, fw::Frame& f) {
    std::vector<T> result;
    result.reserve(list.size());
    const std::size_t n = list.size();
    for (std::size_t k = 0; k < n; ++k) {
      const auto i = static_cast<std::size_t>(f.RNG.Next(0, static_cast<std::int32_t>(list.size())));
      const T picked = list[i];
      result.push_back(picked);
      for (auto it = list.begin(); it != list.end(); ++it) {
        if (*it == picked) {
          list.erase(it);
          break;
        }
      }
    }
    return result;
  }

  // The up axis scaled by a radius drawn in [minRadius, maxRadius) and
  // turned by an angle drawn in [0, 2 pi), in this draw order.
  static FPVector2 GetRandomPointOnCircle(fw::Frame& f, FP minRadius, FP maxRadius);

  // After a boss's death: ends the boss stage when no boss is left.
  static void CheckBossStage(fw::Frame& f, EntityRef boss);
};

}  // namespace bc::sim
