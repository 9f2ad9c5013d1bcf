/*
 * Builds two complete game clients around one fake relay server and one manual clock, and drives
 * them into a shared battle. The constructor sets up the shared tables, texts and server first,
 * then MakeClient fills each client inside its own scope. Time passes through Step, which the
 * waiting helpers call until a condition holds or their frame bound is reached.
 * QuickMatchIntoBattle connects and matches the two clients, and VerifiedChecksumsAt then compares
 * what each one simulated for a given frame. Teardown runs client by client before the server
 * goes.
 */
#include "testsupport/two_client_host.h"

#include <unistd.h>

#include <stdexcept>
#include <thread>
#include <utility>

#include "backend/services/io/client_log_defaults.h"
#include "battle/scene/game_scene.h"
#include "battle/scene/game_scene_builder.h"
#include "match/join_game_manager.h"
#include "match/match_session_manager.h"
#include "match/match_session_registration.h"
#include "match/ports/game_service_ports.h"
#include "match/relay_server_settings.h"
#include "match/relay_statics.h"
#include "match/room_keys.h"
#include "match/run_simulation.h"
#include "match/simulation_snapshot_utils.h"
#include "match/ui/matching_popup_adapter.h"
#include "platform/async/timer_service.h"
#include "platform/engine/application.h"
#include "platform/engine/journal/journal.h"
#include "platform/engine/random.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/scene.h"
#include "platform/engine/scene/scene_hooks.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/relay/lockstep_plugin.h"
#include "platform/sim_runner/session_runner.h"
#include "shell/Manager/managers.h"
#include "shell/Scene/client_scenes.h"
#include "shell/System/routine_runner.h"
#include "shell/shell_prefab_components.h"
#include "sim/assembly/battle_setup.h"
#include "sim/assembly/scripted_players.h"
#include "testsupport/english_texts.h"
#include "testsupport/fake_create_room_rpc.h"
#include "testsupport/fake_room_code_rpcs.h"
#include "testsupport/quick_match_tables.h"
#include "testsupport/recording_managers.h"
#include "testsupport/recording_match_ports.h"

namespace bc::testsupport {
namespace {

using match::RelayStatics;

constexpr const char* kAccountA = "player-a";
constexpr const char* kAccountB = "player-b";

// Texts that name their keys ("<key> text"), for the lobby's, the match's
// and the battle's messages alike.
void UseTexts() {
  // Two header rows, names then types, come before the data. Ids count up from 1, so the first
  // data row is "1,System,System text".
  std::string table = "Id,StringId,en\r\nint,string,string\r\n";
  int id = 0;
  for (const char* key : {"System", "Message_Ok", "No", "ErrorApplicationQuit", "GameCancelMatchingMsg",
                          "CanceledNotEnoughUser", "FindCoPlayer", "JoinRoomPlayer", "mode_easy", "mode_normal",
                          "TryAgain", "NetworkErrorReturnTitle", "NetworkConnectError", "TitleDescText10"}) {
    table += std::to_string(++id) + "," + key + "," + key + " text\r\n";
  }
  // An error from loading the table stops the set-up here instead of surfacing later as missing
  // messages.
  if (const std::string error = UseEnglishTexts(table); !error.empty()) throw std::runtime_error(error);
}

// Each client's battle record: its own name, device id and loadout.
sim::RuntimePlayer PlayerRecord(const std::string& account, int index) {
  const sim::ScriptedLoadout loadout = sim::ScriptedPlayers::ReturningPlayer(1);
  sim::RuntimePlayer record;
  record.playerNickname = account;
  // The index picks the last character, so client 0 ends in "a" and client 1 in "b", and the two
  // ids differ.
  record.uuid = "00000000-0000-0000-0000-00000000000" + std::string(1, static_cast<char>('a' + index));
  record.weaponId = loadout.WeaponId;
  record.weaponLevel = loadout.WeaponLevel;
  record.upgradeIdList = loadout.UpgradeIds;
  record.masteryKeyList = loadout.MasteryKeys;
  record.masteryValueList = loadout.MasteryValues;
  record.modeIdx = static_cast<std::int32_t>(data::EGameMode::EASY);
  record.isTutorial = false;
  return record;
}

}  // namespace

engine::Journal& TwoClientHost::Client::Journal() const { return engine_->GetJournal(); }

match::JoinGameManager& TwoClientHost::Client::Join() const {
  // The slot is declared with a broader type, so the cast checks that it holds the real manager.
  // An empty slot gives null as well and throws the same error.
  auto* join = dynamic_cast<match::JoinGameManager*>(root_->join);
  if (join == nullptr) throw std::logic_error("the manager root's join slot is not the real manager");
  return *join;
}

battle::GameScene* TwoClientHost::Client::Scene() const {
  // Inside the scope the static already belongs to this client and is read directly; otherwise the
  // scope is entered just for the read. The const_cast is needed because Within is not const.
  if (IsEntered()) return battle::GameScene::Instance();
  return const_cast<Client*>(this)->Within([] { return battle::GameScene::Instance(); });
}

fw::SessionRunner* TwoClientHost::Client::Runner() const {
  if (IsEntered()) return RelayStatics::Runner;
  return const_cast<Client*>(this)->Within([] { return RelayStatics::Runner; });
}

fw::Game* TwoClientHost::Client::Game() const {
  // Null both before a runner exists and whenever the runner has no game, so callers test one
  // pointer for either case.
  fw::SessionRunner* runner = Runner();
  return runner != nullptr ? runner->GetGame() : nullptr;
}

std::string TwoClientHost::Client::ActiveScene() const {
  const auto read = [] {
    const engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene != nullptr ? scene->name() : std::string();
  };
  if (IsEntered()) return read();
  return const_cast<Client*>(this)->Within(read);
}

TwoClientHost::TwoClientHost(Transport transport) : transport_(transport) {
  // Shared by both clients: the tables, rules and assembled battle, the
  // texts, the relay server and the settings that point at it.
  async::TimerService::SetDefault(clock_);
  match::RunSimulation::Get();
  UseBattleTablesForQuickMatch();
  sim::BattleSetup::InstallRules();
  UseTexts();
  relay::FakeRelayServer::Options options;
  options.Name = "two-clients";
  // The server gets a raw pointer to the clock, so the clock must outlive it. The destructor
  // resets the server while the clock member is still alive.
  options.Timers = clock_.get();
  server_ = std::make_unique<relay::FakeRelayServer>(options);
  relay::RegisterLockstepPlugin(*server_);
  // The endpoint comes from the server, so this has to follow its creation, and it is in place
  // before either client is built.
  match::RelayServerSettings::Get().AppSettings.Endpoint =
      transport_ == Transport::LoopbackTcp ? server_->ListenTcp() : server_->InProcessEndpoint();

  // Both objects exist before either is set up, because MakeClient tells A from B by comparing
  // addresses with a_. The constructor is private to Client and its friend, which rules out
  // make_unique.
  a_.reset(new Client(kAccountA));
  b_.reset(new Client(kAccountB));
  MakeClient(*a_);
  MakeClient(*b_);
}

TwoClientHost::~TwoClientHost() {
  // Both clients are taken down while the server still exists, since their runs and links end
  // through it.
  DropClient(*a_);
  DropClient(*b_);
  a_.reset();
  b_.reset();
  server_.reset();
}

void TwoClientHost::MakeClient(Client& client) {
  const int index = &client == a_.get() ? 0 : 1;
  // The process id and account name keep the folders of parallel test processes, and of the two
  // clients, apart. Leftovers under the same name are removed, so each client starts with an empty
  // folder.
  client.folder_ = std::filesystem::temp_directory_path() /
                   ("bc-two-clients-" + std::to_string(::getpid()) + "-" + client.account_);
  std::filesystem::remove_all(client.folder_);
  std::filesystem::create_directories(client.folder_);
  client.rooms_ = std::make_shared<FakeCreateRoomRpc>();
  client.codes_ = std::make_shared<FakeRoomCodeRpcs>();

  client.Within([&] {
    auto info = engine::Application::DefaultInfo();
    // Set before the engine is created below, so that nothing the engine starts sees the default
    // path.
    info.persistent_data_path = client.folder_;
    engine::Application::SetInfo(info);
    // The constructor set this default outside both scopes; here the same clock is set again
    // inside the client's own.
    async::TimerService::SetDefault(clock_);
    // A fixed seed per client, so that two runs of the host match.
    engine::Random::InitState(static_cast<std::uint32_t>(1000 + index));
    match::SimulationSnapshotUtils::Reset();

    backend::RegisterClientLogDefaults();
    client.engine_ = std::make_unique<engine::Engine>(engine::Engine::Options{clock_.get()});
    engine::InstallSceneHooks(*client.engine_);
    shell::RegisterClientScenes();
    battle::RegisterGameSceneBuilder();
    engine::SceneManager::CreateScene("LobbyScene");
    shell::RoutineRunner::Initialize();

    match::TimeWrapperPort::Set(std::make_shared<SettableTimeSource>());
    match::UserRecordsPort::Set(std::make_shared<FixedUserRecords>(client.account_));
    match::RelayAuthTokenSource::Set(std::make_shared<FixedTokenSource>("access-token"));
    match::CreateRoomRpcPort::Set(client.rooms_);
    match::RoomCodeRpcsPort::Set(client.codes_);
    match::InstallMatchSession();

    auto root = shell::LoadShellTemplate(shell::Managers::kTemplatePath);
    if (root == nullptr) throw std::runtime_error("the manager root's template did not load");
    engine::SceneManager::GetActiveScene()->AddRootGameObject(root);
    engine::SceneManager::DontDestroyOnLoad(*root);
    client.root_ = root->GetComponent<shell::Managers>();
    // Each recording manager goes into the root's slot, where the game code finds it, and into the
    // client's field, where tests read it. The root object owns the components; both pointers only
    // borrow them.
    client.root_->data = client.data_ = &root->AddComponent<RecordingDataManager>();
    client.root_->user = client.user_ = &root->AddComponent<RecordingUserManager>();
    client.root_->eventLog = client.events_ = &root->AddComponent<RecordingEventLogManager>();
    client.root_->login = client.login_ = &root->AddComponent<RecordingLoginManager>();
    // After the installation, which hands the port the popup manager's popup.
    match::MatchingPopupPort::Set(std::make_shared<match::PopupManagerMatchingPopup>());

    client.user_->runtimePlayer = PlayerRecord(client.account_, index);
    client.data_->local.SelectModeId = static_cast<std::int32_t>(data::EGameMode::EASY);
  });
}

void TwoClientHost::DropClient(Client& client) {
  // A client without an engine has nothing to tear down, which also makes a second call harmless.
  if (client.engine_ == nullptr) return;
  client.Within([&] {
    // Runs end before the links they send through, the links before the
    // client objects, the objects before the engine.
    auto shutdown = fw::SessionRunner::ShutdownAll();
    // Shutdown needs time and frames to finish, so the clock and this client's engine are stepped
    // by hand; the other client gets no frames meanwhile. The wait is bounded at 600 frames, 10
    // seconds of clock time, after which teardown goes on regardless.
    for (int frame = 0; frame < 600 && !shutdown.IsCompleted(); ++frame) {
      clock_->Advance(async::FromSeconds(kFrameSeconds));
      client.engine_->Step(kFrameSeconds);
    }
    client.tasks_.clear();
    RelayStatics::Runner = nullptr;
    // Held by reference: a root's destruction may take others with it.
    std::vector<engine::ObjectRef<engine::GameObject>> roots;
    // All roots are gathered before any is destroyed, so the scene lists do not change while they
    // are being walked.
    for (engine::Scene* scene : engine::SceneManager::GetSearchScenes()) {
      for (engine::GameObject* object : scene->GetRootGameObjects()) roots.emplace_back(object);
    }
    for (auto& root : roots) {
      if (engine::GameObject* object = root.Get()) engine::SceneManager::DestroyImmediate(*object);
    }
    RelayStatics::Client.reset();
    match::SimulationSnapshotUtils::Reset();
    client.engine_.reset();
  });
  std::error_code ignored;
  // The error_code overload reports a failed removal without throwing, which matters because this
  // runs from the destructor.
  std::filesystem::remove_all(client.folder_, ignored);
}

void TwoClientHost::Pace() {
  if (transport_ != Transport::LoopbackTcp) return;
  ++pacedFrames_;
  // The deadline is counted from the host's creation, not from the previous frame: frame 180 is
  // due 180 / 60 / 3 = 1 second in. A slow frame therefore adds no lasting delay, as later
  // deadlines already past return at once.
  const auto due = pacedFrom_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                    std::chrono::duration<double>(pacedFrames_ * kFrameSeconds / kTcpPaceFactor));
  std::this_thread::sleep_until(due);
}

void TwoClientHost::Frame(Client& client) {
  client.Within([&] {
    client.engine_->Step(kFrameSeconds);
    // The hook runs before the scope is left, so it sees this client's statics as its frame left
    // them.
    if (hook_) hook_(client);
  });
}

void TwoClientHost::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    Pace();
    // Outside both scopes: a timer falling due hands its continuation to
    // the main-thread queue its awaiter captured, drained in that client's frame.
    clock_->Advance(async::FromSeconds(kFrameSeconds));
    Frame(*a_);
    Frame(*b_);
  }
}

bool TwoClientHost::StepUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    Step();
  }
  // Tested once more so that a condition met by the very last frame still counts. With maxFrames
  // at 0 this is the only test.
  return done();
}

std::string TwoClientHost::QuickMatchIntoBattle(int maxFrames) {
  std::vector<async::Task<relay::DisconnectCause>> connects;
  for (Client* client : {a_.get(), b_.get()}) {
    client->Within([&] {
      // Registering and connecting both happen inside the client's scope, so each client gets its
      // own relay client. Both connects are started before any frame is stepped and then progress
      // together.
      match::MatchSessionManager::RegisterRelayClient(client->account_);
      connects.push_back(match::MatchSessionManager::Connect(std::string()));
    });
  }
  const bool connected = StepUntil(
      [&] {
        for (const auto& connect : connects) {
          if (!connect.IsCompleted()) return false;
        }
        return true;
      },
      600);
  for (std::size_t i = 0; i < connects.size(); ++i) {
    // The order of the tests matters: Result() is read only from a task that completed
    // successfully.
    if (!connected || !connects[i].IsCompletedSuccessfully() || connects[i].Result() != relay::DisconnectCause::None) {
      return (i == 0 ? a_ : b_)->account_ + " did not connect";
    }
  }

  // The task is kept in the client so the flow outlives this call; DropClient clears it once the
  // runs have shut down.
  a_->Within([&] { a_->tasks_.push_back(a_->Join().QuickMatchingAsync()); });
  // B must not start before A's countdown runs, or the two could each end up creating a room.
  // maxFrames bounds this wait and the later battle wait separately, so the whole call can take
  // longer than maxFrames.
  if (!StepUntil(
          [&] {
            return a_->Within([&] {
              const match::MatchingTimer* countdown = a_->Join().CurrentMatchingTimer();
              return countdown != nullptr && countdown->IsRunning();
            });
          },
          maxFrames)) {
    return "the first client never waited in its own room";
  }
  // The room's seed is drawn at random; pinned, two runs play one battle.
  const bool pinned = a_->Within([] {
    relay::Room* room = RelayStatics::Client != nullptr ? RelayStatics::Client->CurrentRoom() : nullptr;
    if (room == nullptr) return false;
    relay::PropertyTable seed;
    seed.Set(match::PropertyId::Seed, kBattleSeed);
    return room->SetCustomProperties(seed);
  });
  if (!pinned) return "the first client's room seed could not be pinned";
  Step();
  b_->Within([&] { b_->tasks_.push_back(b_->Join().QuickMatchingAsync()); });

  const auto inBattle = [](const Client& client) {
    // The scene name is tested first, so the battle scene's instance is asked for only once that
    // scene is active. Each accessor enters the client's scope by itself, as this runs outside
    // both.
    if (client.ActiveScene() != "GameScene") return false;
    const battle::GameScene* scene = client.Scene();
    return scene != nullptr && scene->PlayerRef.Value().IsValid() && client.Game() != nullptr;
  };
  if (!StepUntil([&] { return inBattle(*a_) && inBattle(*b_); }, maxFrames)) {
    std::string missing;
    for (const Client* client : {a_.get(), b_.get()}) {
      // Lists only the clients that fell short, such as "player-b in LobbyScene". A client can
      // also be listed in GameScene, when its player or game was not ready yet.
      if (!inBattle(*client)) missing += (missing.empty() ? "" : ", ") + client->account_ + " in " + client->ActiveScene();
    }
    return "not both in the battle: " + missing;
  }
  return "";
}

TwoClientHost::Checksums TwoClientHost::VerifiedChecksumsAt(std::int32_t number, int maxFrames) {
  Checksums seen;
  const auto watch = [number](Client& client, std::optional<std::uint64_t>& into) {
    return client.Within([&]() -> core::HandlerId {
      fw::Game* game = client.Game();
      // Id 0 stands for "not subscribed". That client's checksum stays empty, so the wait below
      // runs to its full bound.
      if (game == nullptr) return 0;
      // The handler writes through a reference into the local `seen`, so it must be removed before
      // this function returns.
      return game->GetSession().OnVerifiedTick.Add([number, &into](const fw::Frame& frame) {
        if (frame.Number == number) into = frame.Checksum();
      });
    });
  };
  const core::HandlerId onA = watch(*a_, seen.a);
  const core::HandlerId onB = watch(*b_, seen.b);
  StepUntil([&] { return seen.a.has_value() && seen.b.has_value(); }, maxFrames);
  for (auto [client, handler] : {std::pair{a_.get(), onA}, std::pair{b_.get(), onB}}) {
    if (handler == 0) continue;
    client->Within([&] {
      // The game is looked up again rather than remembered, since it may have ended during the
      // stepping; then there is nothing to remove the handler from.
      if (fw::Game* game = client->Game()) game->GetSession().OnVerifiedTick.Remove(handler);
    });
  }
  return seen;
}

}  // namespace bc::testsupport
