/*
 * Answers the stun query with false for every entity.
 */
#include "sim/enemies/enemy_status.h"

namespace bc::sim {

bool EnemyStatus::IsStunned(fw::Frame&, EntityRef) { return false; }

}  // namespace bc::sim
