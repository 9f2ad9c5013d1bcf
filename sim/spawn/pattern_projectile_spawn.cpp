#include "sim/spawn/pattern_spawn_data.h"
#include "sim/spawn/pattern_spawn_lists.h"

namespace bc::sim {

bool EnemyPatternSpawner::SpawnPatternProjectile(fw::Frame& f, PatternSpawnData& entry) {
  PatternGroupClock clock(f, entry);
  if (!clock.Due()) return false;
  for (const int point : clock.PointsOfGroup()) {
    f.Log(fw::LogLevel::Error, "Pattern " + std::to_string(entry.PatternId) + ": projectile " + std::to_string(clock.Type(point)) +
                                   " cannot be fired before the projectile family joins the battle");
  }
  return clock.Advance();
}

}  // namespace bc::sim
