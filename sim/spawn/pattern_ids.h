#pragma once

#include <cstdint>

namespace bc::sim {

// Pattern id ranges: 10000-19999 and 30000-39999 place enemies, 20000-29999
// fire projectiles; other ids are never spawned.
inline bool IsEnemyPatternId(std::int32_t id) { return (id >= 10000 && id <= 19999) || (id >= 30000 && id <= 39999); }
inline bool IsProjectilePatternId(std::int32_t id) { return id >= 20000 && id <= 29999; }
inline bool IsSpawnablePatternId(std::int32_t id) { return IsEnemyPatternId(id) || IsProjectilePatternId(id); }

}  // namespace bc::sim
