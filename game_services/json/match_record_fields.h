#pragma once

#include "game_services/json/binding.h"
#include "game_services/json/player_ref_codec.h"
#include "shell/Common/game_end_records.h"

namespace bc::game_services::json {

// The end-of-match records live beside the shell's user manager port; their
// members go to the server in this order.

template <>
struct RecordFields<shell::GameEndResult> {
  using R = shell::GameEndResult;
  static constexpr auto Fields() {
#define BC_GAME_END_JSON_(Name) , BC_JSON_MEMBER(R, Name)
    return std::tuple{BC_JSON_MEMBER(R, isTutorial), BC_JSON_MEMBER(R, resultType), BC_JSON_MEMBER(R, playerRef),
                      BC_JSON_MEMBER(R, uuid),       BC_JSON_MEMBER(R, lastWave),   BC_JSON_MEMBER(R, ModeId),
                      BC_JSON_MEMBER(R, WeaponId) BC_GAME_END_COUNTERS(BC_GAME_END_JSON_)};
#undef BC_GAME_END_JSON_
  }
};

template <>
struct RecordFields<shell::PlayDataForServer> {
  using R = shell::PlayDataForServer;
  static constexpr auto Fields() {
    return std::tuple{BC_JSON_MEMBER(R, name), BC_JSON_MEMBER(R, uuid), BC_JSON_MEMBER(R, checksum),
                      BC_JSON_MEMBER(R, frame)};
  }
};

}  // namespace bc::game_services::json
