/*
 * Returns 0, 1, 2 and so on from one process-wide counter.
 */
#include "platform/sim_framework/ecs/type_id.h"

namespace bc::fw {

std::uint32_t NextTypeSeq() {
  static std::uint32_t next = 0;
  return next++;
}

}  // namespace bc::fw
