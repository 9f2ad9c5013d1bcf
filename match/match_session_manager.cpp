#include "match/match_session_manager.h"

#include <utility>

#include "backend/core/log/logger_scope.h"
#include "data/csv/cell_parsers.h"
#include "match/match_session_state.h"
#include "match/ports/game_service_ports.h"
#include "match/relay_statics.h"
#include "platform/core/composite_format.h"
#include "platform/core/statics.h"
#include "platform/core/errors.h"
#include "platform/engine/engine.h"
#include "platform/engine/log_console.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/sim_runner/session_runner.h"

namespace bc::match {

namespace {

// The manager's per-frame servicing of the registered client.
struct ServiceHook {
  engine::Engine* engine = nullptr;
  engine::HookId id = 0;
};

ServiceHook& Hook() {
  static ServiceHook hook;
  return hook;
}

// The hook lives on the client's own engine; the engine removes it when it goes.
const core::StaticReset reset_hook{"match.MatchSessionManager.ServiceHook", [] { Hook() = {}; },
                                   core::MovesState(Hook)};

void ServiceRegisteredClient() {
  // A callback may register a new client; the one being serviced stays alive until it returns.
  if (auto client = RelayStatics::Client) client->Service();
}

}  // namespace

MatchSessionManager* MatchSessionManager::Instance() { return Shared().instance; }
bool MatchSessionManager::IsRejoin() { return Shared().isRejoin; }

core::SharedEvent<JoinRoomResult>& MatchSessionManager::OnJoinedRoomEvent() { return Shared().onJoinedRoom; }
core::SharedEvent<const relay::RelayPlayer&>& MatchSessionManager::OnPlayerEnteredRoomEvent() {
  return Shared().onPlayerEntered;
}
core::SharedEvent<const relay::RelayPlayer&>& MatchSessionManager::OnPlayerLeftRoomEvent() {
  return Shared().onPlayerLeft;
}
core::SharedEvent<const relay::RelayPlayer&>& MatchSessionManager::OnMasterClientSwitchedEvent() {
  return Shared().onMasterSwitched;
}
core::SharedEvent<const relay::EventData&>& MatchSessionManager::OnCustomEventCallback() {
  return Shared().onCustomEvent;
}
core::SharedEvent<relay::DisconnectCause>& MatchSessionManager::OnDisconnectEvent() { return Shared().onDisconnect; }

void MatchSessionManager::Awake() {
  if (Shared().instance != nullptr) {
    engine::SceneManager::Destroy(gameObject());
    return;
  }
  Shared().instance = this;
  LoadDefaultRuntimeConfig();
  // Added now, so the client is serviced before the session runner's update,
  // which adds its own hook only when a run starts.
  if (auto* engine = engine::Engine::Current()) {
    Hook() = {engine, engine->AddPhaseHook(engine::Phase::Update, &ServiceRegisteredClient)};
  }
}

void MatchSessionManager::OnDestroy() {
  if (Shared().instance != this) return;
  Shared().instance = nullptr;
  // A runner still holds the communicator; it must stop before that goes.
  (void)fw::SessionRunner::ShutdownAll();
  RelayStatics::Runner = nullptr;
  Shared().sessionCommunicator.reset();
  Shared().sessionClient.reset();
  auto hook = std::exchange(Hook(), {});
  // The engine may already be gone when the process tears the scenes down.
  if (hook.engine != nullptr && hook.engine == engine::Engine::Current()) hook.engine->RemovePhaseHook(hook.id);
}

void MatchSessionManager::LoadDefaultRuntimeConfig() {
  const auto& defaults = fw::DefaultConfigs::Get();
  RelayStatics::RuntimeConfig.SimulationConfig.Path = defaults.SimulationConfig;
  RelayStatics::RuntimeConfig.SystemsConfig.Path = defaults.SystemsConfig;
}

void MatchSessionManager::RegisterRelayClient(const std::string& accountId) {
  auto* instance = Instance();
  if (instance == nullptr) throw core::InvalidOperationException("There is no match session manager to register with.");
  instance->RegisterRelayClientInternal(accountId);
}

void MatchSessionManager::RegisterRelayClientInternal(const std::string& accountId) {
  if (auto previous = std::exchange(RelayStatics::Client, nullptr)) {
    backend::LoggerScope::Current()->Debug(
        core::CompositeFormatOf("Replacing the relay client in state {0}", core::EnumToString(previous->State())));
    previous->RemoveCallbackTarget(this);
    previous->Disconnect();
    // The dropped client will never report to us again, so what waited on it ends here.
    Shared().CompletePendingConnection(relay::DisconnectCause::Exception);
    Shared().CompletePendingJoin(CreateFailResult(Shared().isRejoin));
  }
  auto client = std::make_shared<relay::RelayClient>(relay::ConnectionProtocol::Udp);
  // The token lets the relay check who the client is; it is never logged.
  client->SetAuthValues(relay::AuthValues{accountId, {{"token", RelayAuthTokenSource::Get()->AccessToken()}}});
  client->SetUserId(accountId);
  RelayStatics::Client = client;
  client->SetNickName(UserRecordsPort::Get()->Nickname());
  client->AddCallbackTarget(this);
  engine::LogConsole::Log(core::CompositeFormatOf("RegisterRelayClient : {0}", accountId));
}

void MatchSessionManager::ValidateCheck() {
  if (!RelayStatics::Client) throw core::InvalidOperationException("The relay client must be registered first.");
}

void MatchSessionManager::ResetDisconnectEvent() {
  Shared().onDisconnect.Clear();
  Shared().errorPresenterDisconnectHandler = 0;
}

bool MatchSessionManager::IsDateValid(const std::vector<std::string>& dates) {
  if (dates.empty()) return true;
  const core::DateTime now = TimeWrapperPort::UtcNow();
  const auto first = data::csv::ParseDateTimeCell(dates[0]);
  if (!first) return false;
  if (dates.size() == 1) return now < *first;
  const auto second = data::csv::ParseDateTimeCell(dates[1]);
  if (!second || now < *first) return false;
  return !(now > *second);
}

}  // namespace bc::match
