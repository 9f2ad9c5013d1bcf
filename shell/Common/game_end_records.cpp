/*
 * Copies a simulation result into the backend's record, expanding the counters from the same macro
 * list that declares them, so a counter added there is declared and copied together and needs a
 * member of that name in sim::GameResult.
 */
#include "shell/Common/game_end_records.h"

namespace bc::shell {

GameEndResult GameEndResult::From(const sim::GameResult& result) {
  GameEndResult record;
  record.resultType = result.resultType;
  record.playerRef = result.playerRef;
  record.uuid = result.uuid;
  record.lastWave = result.lastWave;
  record.ModeId = result.ModeId;
  record.WeaponId = result.WeaponId;
#define BC_GAME_END_COPY_(Name) record.Name = result.Name;
  BC_GAME_END_COUNTERS(BC_GAME_END_COPY_)
#undef BC_GAME_END_COPY_
  return record;
}

}  // namespace bc::shell
