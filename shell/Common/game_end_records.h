#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/Common/origin_response.h"
#include "sim/state/game_result.h"

namespace bc::shell {

// The counters of a battle's end record, named as the simulation names them.
#define BC_GAME_END_COUNTERS(X)                                                                              \
  X(NormalKillCount) X(BossKillCount) X(PerfectAttackCount) X(MoveMeter) X(WaveClearWithAlly)               \
  X(AbilityGetCount_Attack) X(AbilityGetCount_Defense) X(AbilityGetCount_Utility) X(PassiveSkillCount)     \
  X(ActiveSkillCount) X(CriticalDamageAmount) X(ActiveSkillDamageAmount) X(PassiveSkillDamageAmount)        \
  X(NormalAttackDamageAmount) X(HealAmount) X(AttackCount) X(Ocean_ManaSupportAmount)                       \
  X(Ocean_PassiveFailManaAmount) X(Elec_ChainKillCount) X(Elec_ChainHitCount) X(Oni_ActiveSkillStunCount) \
  X(Oni_HealByShield)

// One player's end-of-battle record as the backend takes it.
struct GameEndResult {
  bool isTutorial = false;
  sim::GameResultType resultType = sim::GameResultType::None;
  fw::PlayerRef playerRef;
  std::string uuid;
  std::int32_t lastWave = 0;
  std::int32_t ModeId = 0;
  std::int32_t WeaponId = 0;
#define BC_GAME_END_FIELD_(Name) std::int32_t Name = 0;
  BC_GAME_END_COUNTERS(BC_GAME_END_FIELD_)
#undef BC_GAME_END_FIELD_

  // Field by field from the simulation's result; `isTutorial` stays false
  // and the result's frame number is not carried.
  static GameEndResult From(const sim::GameResult& result);
  friend bool operator==(const GameEndResult&, const GameEndResult&) = default;
};

// One player of the battle as the backend checks it.
struct PlayDataForServer {
  std::string name;
  std::string uuid;
  // The player's result checksum, as unsigned decimal text.
  std::string checksum;
  std::int32_t frame = 0;
  friend bool operator==(const PlayDataForServer&, const PlayDataForServer&) = default;
};

// The end-of-battle call.
struct GameResultRequest {
  std::string roomName;
  GameEndResult gameResult;
  std::vector<PlayDataForServer> listPlayUser;
  friend bool operator==(const GameResultRequest&, const GameResultRequest&) = default;
};
struct GameResultResponse : OriginResponse {
  using OriginResponse::OriginResponse;
  // Accepted now, or already held by the backend from an earlier send.
  bool Accepted() const { return Ok() || GameErrorCode() == GameErrorCode::CachedEndGameData; }
};

}  // namespace bc::shell
