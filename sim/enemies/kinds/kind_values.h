#pragma once

#include <array>
#include <cstdint>

#include "platform/sim_framework/ecs/frame.h"
#include "sim/enemies/enemy_model.h"
#include "sim/state/value_types.h"

namespace bc::sim::kinds {

// The columns ValueA .. ValueL of an enemy's EnemyValueTable row, as the
// kinds read them: as FP (rounded to two decimals) or truncated to a whole
// number. An enemy without a row reads zeros.
class EnemyValues {
 public:
  enum Column { A, B, C, D, E, F, G, H, I, J, K, L };

  static EnemyValues Of(std::int32_t enemyId);

  FP Fp(Column c) const;
  // The float truncated towards zero; a value outside the int range is 0.
  std::int32_t Int(Column c) const;

 private:
  std::array<float, 12> raw_{};
};

// The phase lengths TimeValueA .. TimeValueC of an enemy's EnemyTable row
// in seconds (0 without a row).
struct EnemyTimes {
  FP A;
  FP B;
  FP C;
  static EnemyTimes Of(std::int32_t enemyId);
};

// Small readings the kinds share.
struct KindFrame {
  static FP TotalAttack(fw::Frame& f, const EnemyModel& m);
  static FP TotalSpeed(fw::Frame& f, const EnemyModel& m);
  // The entity's position, or nothing when it has no transform.
  static const FPVector2* PositionOf(fw::Frame& f, EntityRef e);
  // The list, allocated first when its handle is not live.
  static List<EntityRef>& Ensure(fw::Frame& f, List<EntityRef>& list);
  // The live entries of a list, in order (a list never allocated is empty).
  static std::vector<EntityRef> Entries(fw::Frame& f, List<EntityRef> list);
  static bool IsLivingEnemy(fw::Frame& f, EntityRef e);
};

}  // namespace bc::sim::kinds
