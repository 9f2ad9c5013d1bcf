/*
 * Brings the relay client to a usable connection and takes it down again. ReconnectedCheck is the
 * entry for callers about to use a room: it picks Connect or ReConnect from the client's state and
 * reduces the outcome to a bool. Both wait on a pending connection in the shared state, which the
 * session callbacks complete with None or with the disconnect cause. DisconnectAsync reverses the
 * setup in order: room, runners, connection.
 */
#include <chrono>
#include <exception>
#include <memory>

#include "match/match_session_manager.h"
#include "match/match_session_state.h"
#include "match/relay_server_settings.h"
#include "match/relay_statics.h"
#include "match/simulation_helper.h"
#include "platform/async/frame_waits.h"
#include "platform/core/composite_format.h"
#include "platform/core/errors.h"
#include "platform/engine/log_console.h"
#include "platform/sim_runner/session_runner.h"
#include "shell/Common/global_statics.h"

namespace bc::match {

namespace {

using relay::DisconnectCause;

// Causes after which a reconnection starts over with a fresh connection.
bool NeedsFreshConnection(DisconnectCause cause) {
  return cause == DisconnectCause::InvalidAuthentication || cause == DisconnectCause::InvalidRegion;
}

}  // namespace

async::Task<DisconnectCause> MatchSessionManager::Connect(std::string region) {
  ValidateCheck();
  const auto client = RelayStatics::Client;
  if (client->IsConnected()) co_return DisconnectCause::None;

  // A copy, so that the version and region set for this connection do not alter the shared
  // settings.
  relay::AppSettings settings = RelayServerSettings::Get().AppSettings;
  settings.AppVersion = shell::GlobalStatics::VersionDisplay;
  settings.FixedRegion = region;
  // A refused start is answered at once, before a pending connection is created that no callback
  // would complete.
  if (!client->Connect(settings)) co_return DisconnectCause::Exception;

  SimulationHelper::Initialize();
  co_return co_await Shared().NewPendingConnection();
}

async::Task<DisconnectCause> MatchSessionManager::ReConnect(std::string region) {
  ValidateCheck();
  SimulationHelper::Initialize();
  const auto client = RelayStatics::Client;
  if (client->IsConnected()) co_return DisconnectCause::None;

  // Created before the delay and the attempt, so a callback that arrives early already has
  // something to complete.
  auto pending = Shared().NewPendingConnection();
  co_await async::Delay(std::chrono::seconds(2), async::DelayType::DeltaTime);
  // A refused reconnection raises no callback, so nothing would ever
  // complete the pending connection: connect afresh instead.
  if (!client->Reconnect()) co_return co_await Connect(region);

  const DisconnectCause cause = co_await pending;
  // For a refused authentication or region, repeating the old session's details would not help, so
  // Connect builds its settings again. Other causes go back to the caller.
  if (NeedsFreshConnection(cause)) co_return co_await Connect(region);
  co_return cause;
}

async::Task<bool> MatchSessionManager::ReconnectedCheck(std::string region) {
  ValidateCheck();
  const auto client = RelayStatics::Client;
  // Ready for a room operation; a client still joining or leaving is not.
  if (client->IsConnectedAndReady()) co_return true;
  try {
    // Only a client never connected or fully disconnected can be started from here. In any other
    // state an operation is still under way, so the answer is false and the client is left as it
    // is.
    switch (client->State()) {
      case relay::ClientState::PeerCreated:
        co_return co_await Connect(region) == DisconnectCause::None;
      case relay::ClientState::Disconnected: {
        const DisconnectCause cause = co_await ReConnect(region);
        SimulationHelper::Initialize();
        co_return cause == DisconnectCause::None;
      }
      default:
        engine::LogConsole::LogWarning(
            core::CompositeFormatOf("ReconnectedCheck: the relay client is {0}", core::EnumToString(client->State())));
        co_return false;
    }
  } catch (const std::exception& error) {
    // Exceptions from a connection attempt become a plain false, so callers handle them like a
    // refused connection.
    engine::LogConsole::LogException(error);
  }
  co_return false;
}

async::Task<void> MatchSessionManager::DisconnectAsync() {
  if (const auto client = RelayStatics::Client; client && client->InRoom()) {
    co_await client->LeaveRoomAsync(false);
  }
  co_await ShutdownRunners();
  // The client is read again because the shared pointer may have been replaced or cleared during
  // the waits above.
  if (const auto client = RelayStatics::Client) co_await client->DisconnectAsync();
}

async::Task<void> MatchSessionManager::ShutdownRunners() {
  // Cleared before the shutdown is awaited, so code running meanwhile does not pick up a runner
  // that is going away.
  RelayStatics::Runner = nullptr;
  co_await fw::SessionRunner::ShutdownAll();
}

}  // namespace bc::match
