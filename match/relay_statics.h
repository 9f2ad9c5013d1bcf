#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/async/cancellation_token_source.h"
#include "platform/relay/relay_client.h"
#include "platform/relay/relay_player.h"
#include "platform/sim_runner/session_runner.h"
#include "sim/state/runtime_records.h"

namespace bc::match {

// The relay state shared by the match code, the battle scene and the
// screens. Main thread only.
struct RelayStatics {
  static std::shared_ptr<relay::RelayClient> Client;
  static fw::SessionRunner* Runner;
  static sim::RuntimeConfig RuntimeConfig;
  static std::vector<relay::RelayPlayer> ListRoomPlayer;
  static std::string CurrentRoomCode;
  static std::int32_t MaxPlayerCount;
  // The source of the matching wait in progress, shared with its owner (the
  // countdown or the waiting screen) so a lost connection ends that wait.
  static std::shared_ptr<async::CancellationTokenSource> CancellationTokenSource;

  static std::int32_t RoomPlayerCount() { return static_cast<std::int32_t>(ListRoomPlayer.size()); }
  static std::optional<std::string> SessionName();
  static std::optional<std::string> Region();
  static std::optional<std::string> AppVersion();
  // Forgets the client only; the rest keeps its values.
  static void Reset();
};

}  // namespace bc::match
