/*
 * Holds the relay state that the match code shares, and answers questions about the current
 * connection from the shared client. The values are plain statics that other code writes directly,
 * so the queries check for a missing client at each call.
 */
#include "match/relay_statics.h"

#include "platform/core/statics.h"

namespace bc::match {

std::shared_ptr<relay::RelayClient> RelayStatics::Client;
// Not owned: whoever destroys the runner has to clear this pointer, or it dangles.
fw::SessionRunner* RelayStatics::Runner = nullptr;
sim::RuntimeConfig RelayStatics::RuntimeConfig;
// RoomPlayerCount is the size of this list, not a question to the relay, so the countdown is only
// as current as the list.
std::vector<relay::RelayPlayer> RelayStatics::ListRoomPlayer;
std::string RelayStatics::CurrentRoomCode;
std::int32_t RelayStatics::MaxPlayerCount = 0;
std::shared_ptr<async::CancellationTokenSource> RelayStatics::CancellationTokenSource;

namespace {
// Each static appears twice below, once to be cleared and once as an accessor, so a new one needs
// both entries.
const core::StaticReset reset{"RelayStatics", [] {
                                RelayStatics::Client.reset();
                                RelayStatics::Runner = nullptr;
                                RelayStatics::RuntimeConfig = {};
                                RelayStatics::ListRoomPlayer.clear();
                                RelayStatics::CurrentRoomCode.clear();
                                RelayStatics::MaxPlayerCount = 0;
                                RelayStatics::CancellationTokenSource.reset();
                              },
                              core::MovesEach([]() -> auto& { return RelayStatics::Client; },
                                              []() -> auto& { return RelayStatics::Runner; },
                                              []() -> auto& { return RelayStatics::RuntimeConfig; },
                                              []() -> auto& { return RelayStatics::ListRoomPlayer; },
                                              []() -> auto& { return RelayStatics::CurrentRoomCode; },
                                              []() -> auto& { return RelayStatics::MaxPlayerCount; },
                                              []() -> auto& { return RelayStatics::CancellationTokenSource; })};
}  // namespace

std::optional<std::string> RelayStatics::SessionName() {
  // The client is tested first because the room is reached through it; outside a room there is no
  // name to give.
  if (!Client || Client->CurrentRoom() == nullptr) return std::nullopt;
  return Client->CurrentRoom()->Name();
}

std::optional<std::string> RelayStatics::Region() {
  if (!Client) return std::nullopt;
  return Client->CloudRegion();
}

std::optional<std::string> RelayStatics::AppVersion() {
  if (!Client || Client->Settings() == nullptr) return std::nullopt;
  return Client->Settings()->AppVersion;
}

// Drops this reference only; the client lives on while another owner, such as a matching timer,
// still holds it.
void RelayStatics::Reset() { Client.reset(); }

}  // namespace bc::match
