/*
 * Builds a playable client around one battle and moves it by hand: the constructor installs the
 * clock, engine, fake relay server and ports, then a test enters a room, starts a battle and steps
 * frames. Waiting is done by stepping, so a task that never ends hits a frame bound instead of
 * hanging the test. The local client and its runner live in process-wide statics, while the
 * partner's client, link and runner belong to the fixture. A room is entered before StartBattle,
 * because that sets tutorial_, which picks the kind of run and whether a partner is started.
 */
#include "testsupport/battle_fixture.h"

#include <utility>

#include "backend/services/io/client_log_defaults.h"
#include "data/tables/table_loader.h"
#include "match/match_session_registration.h"
#include "match/ports/game_service_ports.h"
#include "match/relay_server_settings.h"
#include "match/relay_statics.h"
#include "match/room_keys.h"
#include "match/run_simulation.h"
#include "match/simulation_snapshot_utils.h"
#include "platform/async/timer_service.h"
#include "platform/engine/frame_stepper.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene/scene.h"
#include "platform/engine/scene/scene_hooks.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/relay/lockstep_plugin.h"
#include "shell/Scene/client_scenes.h"
#include "shell/System/routine_runner.h"
#include "shell/UI/Popup/loading_popup.h"
#include "shell/shell_prefab_components.h"
#include "sim/assembly/battle_setup.h"
#include "testsupport/english_texts.h"

namespace bc::testsupport {
namespace {

using match::PropertyId;
using match::RelayStatics;

// Where the match session keeps the battle's map in the simulation's assets.
constexpr const char* kMapAssetPath = "Resources/Map/Arena";

// The run's configuration from the room's properties, as every device of
// the room makes it.
sim::RuntimeConfig RoomConfig(const relay::Room& room) {
  // A property the room does not carry reads as 0 here, for the mode and the seed alike, so an
  // incomplete room still gives a configuration.
  sim::RuntimeConfig config;
  config.Map = sim::AssetRef{kMapAssetPath};
  config.gameModeId = static_cast<data::EGameMode>(room.CustomProperties().Get<std::int32_t>(PropertyId::GameMode).value_or(0));
  config.Seed = room.CustomProperties().Get<std::int32_t>(PropertyId::Seed).value_or(0);
  config.stageIndex = 0;
  return config;
}

}  // namespace

BattleFixture::BattleFixture() {
  folder_.UseAsPersistentDataPath();
  backend::RegisterClientLogDefaults();
  match::SimulationSnapshotUtils::Reset();
  async::TimerService::SetDefault(clock_);
  // The engine gets the same manual clock that was just made the default for timers, so stepped
  // frames and timed waits share one time.
  engine_ = std::make_unique<engine::Engine>(engine::Engine::Options{clock_.get()});
  engine::InstallSceneHooks(*engine_);
  shell::RegisterClientScenes();
  engine::SceneManager::CreateScene("LobbyScene");
  shell::RoutineRunner::Initialize();

  // The assembly is made once per process and the statics reset between
  // tests takes its tables and rules away, so both are put back each time.
  match::RunSimulation::Get();
  sim::BattleSetup::LoadTables(sim::BattleContent::Below(engine::Resources::Root()).Tables);
  sim::BattleSetup::InstallRules();
  LoadTexts();

  relay::FakeRelayServer::Options options;
  options.Name = "battle-tests";
  // The server's timers run on the manual clock too, so relay delays pass by stepping frames and
  // not by real waiting.
  options.Timers = clock_.get();
  server_ = std::make_unique<relay::FakeRelayServer>(options);
  relay::RegisterLockstepPlugin(*server_);
  // The partner later connects with these same settings, so the endpoint has to be in place before
  // a room is entered.
  match::RelayServerSettings::Get().AppSettings.Endpoint = server_->InProcessEndpoint();
  match::TimeWrapperPort::Set(std::make_shared<SettableTimeSource>());
  match::UserRecordsPort::Set(std::make_shared<FixedUserRecords>(kLocalAccount));
  match::RelayAuthTokenSource::Set(std::make_shared<FixedTokenSource>("access-token"));
  // The fixture keeps its own pointer to this fake, so a test can reach the object the port uses.
  match::CreateRoomRpcPort::Set(rooms_);
  match::InstallMatchSession();
  manager_ = match::MatchSessionManager::Instance();

  auto root = shell::LoadShellTemplate(shell::Managers::kTemplatePath);
  // A fatal assertion cannot be used in a constructor, so a failed load is recorded and setup goes
  // on. root_, data_, user_ and events_ then stay null, which is why later code tests root_ and
  // user_ before using them.
  EXPECT_NE(root, nullptr) << "the manager root's template did not load";
  if (root != nullptr) {
    engine::SceneManager::GetActiveScene()->AddRootGameObject(root);
    // The root has to outlive scene changes during a battle; the destructor removes it by hand in
    // return.
    engine::SceneManager::DontDestroyOnLoad(*root);
    rootObject_ = root.get();
    root_ = root->GetComponent<shell::Managers>();
    // Each recording manager is assigned twice: the shell reaches it through the root, the tests
    // through the typed member.
    root_->data = data_ = &root->AddComponent<RecordingDataManager>();
    root_->user = user_ = &root->AddComponent<RecordingUserManager>();
    root_->eventLog = events_ = &root->AddComponent<RecordingEventLogManager>();
  }

  partnerObject_ = &engine::SceneManager::GetActiveScene()->CreateGameObject("ScriptedPartner");
  engine::SceneManager::DontDestroyOnLoad(*partnerObject_);
  partner_ = &partnerObject_->AddComponent<ScriptedPartner>();
  // The bare partner client is serviced here once per frame. The null test covers tutorial battles
  // and the frames before EnterMultiplayerRoom makes the client.
  partnerHook_ = engine_->AddPhaseHook(engine::Phase::Update, [this] {
    if (partnerClient_ != nullptr) partnerClient_->Service();
  });
}

BattleFixture::~BattleFixture() {
  // Runs end before the links they send through, the links before the
  // clients, the clients before the server and the engine.
  auto shutdown = fw::SessionRunner::ShutdownAll();
  // Shutting down is a task that needs frames to finish. The partner hook is still installed at
  // this point, so the partner's client keeps being serviced while the runs end.
  StepUntilDone(shutdown);
  RelayStatics::Runner = nullptr;
  // The hook captures this fixture, so it must be gone before the fixture is.
  engine_->RemovePhaseHook(partnerHook_);
  partnerLink_.reset();
  partnerClient_.reset();
  // The three objects are held by raw pointers and a test may have destroyed them already, hence
  // the IsAlive test before each is used.
  if (engine::IsAlive(manager_)) engine::SceneManager::DestroyImmediate(manager_->gameObject());
  if (engine::IsAlive(partnerObject_)) engine::SceneManager::DestroyImmediate(*partnerObject_);
  if (engine::IsAlive(rootObject_)) engine::SceneManager::DestroyImmediate(*rootObject_);
  RelayStatics::Client.reset();
  match::SimulationSnapshotUtils::Reset();
}

void BattleFixture::Step(int frames) { engine::FrameStepper(*engine_, kFrameSeconds, clock_.get()).RunFrames(frames); }

// At 1/60 s a frame, the default bound of 600 frames is ten seconds on the manual clock, whatever
// the real time taken.
bool BattleFixture::StepUntil(const std::function<bool()>& done, int maxFrames) {
  return engine::FrameStepper(*engine_, kFrameSeconds, clock_.get()).RunUntil(done, maxFrames);
}

void BattleFixture::LoadTexts() {
  // The first row names the columns and the second gives their types; the texts follow from the
  // third.
  std::string table = "Id,StringId,en\r\nint,string,string\r\n";
  int id = 0;
  for (const char* key : {"System", "Message_Ok", "No", "NetworkErrorReturnTitle", "NetworkConnectError",
                          "TitleDescText10", "TryAgain", "mode_easy", "mode_normal"}) {
    // The id is raised before use, so "System" gets 1 and the second row reads
    // "2,Message_Ok,Message_Ok text".
    table += std::to_string(++id) + "," + key + "," + key + " text\r\n";
  }
  EXPECT_EQ(UseEnglishTexts(table), "");
}

// An assertion here leaves just this function, so callers wrap the call in ASSERT_NO_FATAL_FAILURE
// to stop as well. The three checks tell apart a connection that never ended, one that threw and
// one that ended with a disconnect cause.
void BattleFixture::ConnectLocalClient() {
  match::MatchSessionManager::RegisterRelayClient(kLocalAccount);
  auto connect = match::MatchSessionManager::Connect(std::string());
  ASSERT_TRUE(StepUntilDone(connect)) << "the local client's connection never ended";
  ASSERT_TRUE(connect.IsCompletedSuccessfully());
  ASSERT_EQ(connect.Result(), relay::DisconnectCause::None);
}

void BattleFixture::EnterTutorialRoom() {
  ASSERT_NO_FATAL_FAILURE(ConnectLocalClient());
  auto tutorial = match::MatchSessionManager::StartTutorialProcessAsync(nullptr);
  ASSERT_TRUE(StepUntilDone(tutorial));
  ASSERT_TRUE(tutorial.IsCompletedSuccessfully() && tutorial.Result()) << "the tutorial room was not made";
  // Set before the record is made, because LocalPlayerRecord copies it into isTutorial.
  tutorial_ = true;
  if (user_ != nullptr) user_->runtimePlayer = LocalPlayerRecord();
}

void BattleFixture::EnterMultiplayerRoom() {
  ASSERT_NO_FATAL_FAILURE(ConnectLocalClient());
  const std::function<void(relay::PropertyTable&)> addRoomId = [](relay::PropertyTable& table) {
    table.Set(PropertyId::RoomId, std::string("backend-room-1"));
  };
  auto joined = match::MatchSessionManager::JoinOrCreateRoomAsync(data::EGameMode::EASY, "0427", addRoomId);
  ASSERT_TRUE(StepUntilDone(joined));
  ASSERT_TRUE(joined.IsCompletedSuccessfully() && joined.Result().IsSuccess) << "the code room was not entered";
  tutorial_ = false;
  // The room draws its seed at random; a pinned one gives every run the
  // same battle, so a test that plays it to its end has a known length.
  relay::PropertyTable seed;
  // The seed is pinned before the partner joins, since RoomConfig later reads it from the
  // partner's own view of the room. A value changed after that could leave the two runs with
  // different battles.
  seed.Set(PropertyId::Seed, kBattleSeed);
  ASSERT_TRUE(RelayStatics::Client->CurrentRoom()->SetCustomProperties(seed));
  Step();

  partnerClient_ = std::make_unique<relay::RelayClient>();
  partnerClient_->SetAuthValues(relay::AuthValues{kPartnerAccount, {}});
  partnerClient_->SetUserId(kPartnerAccount);
  partnerClient_->SetNickName("Partner");
  ASSERT_TRUE(partnerClient_->Connect(match::RelayServerSettings::Get().AppSettings));
  ASSERT_TRUE(StepUntil([this] { return partnerClient_->IsConnectedAndReady(); })) << "the partner never connected";
  relay::EnterRoomArgs byName;
  // The partner joins by name and creates nothing, so this name must be the one that the mode and
  // code given above lead to.
  byName.RoomName = kCodeRoomName;
  ASSERT_TRUE(partnerClient_->OpJoinRoom(byName));
  ASSERT_TRUE(StepUntil([] { return RelayStatics::Client->CurrentRoom()->PlayerCount() == 2; }))
      << "the partner never joined the code room";
  // Each client learns of the join on its own. The wait before this one covers the local view;
  // this one makes sure the partner has a current room, which StartPartnerRun dereferences.
  ASSERT_TRUE(StepUntil([this] { return partnerClient_->InRoom(); }));
  RelayStatics::MaxPlayerCount = 2;
  if (user_ != nullptr) user_->runtimePlayer = LocalPlayerRecord();
}

void BattleFixture::StartPartnerRun() {
  ASSERT_NE(partnerClient_, nullptr) << "no partner device: enter the multiplayer room first";
  partnerLink_ = std::make_unique<relay::RelayCommunicator>(*partnerClient_);
  fw::StartArgs args;
  args.ClientId = kPartnerAccount;
  args.RuntimeConfig = RoomConfig(*partnerClient_->CurrentRoom()).ToJson();
  args.SessionConfig.ChecksumInterval = 0;
  // The runner is handed a plain pointer, so partnerLink_ has to outlive it; the destructor shuts
  // the runs down before it resets the link.
  args.Communicator = partnerLink_.get();
  args.Factory = [] { return match::RunSimulation::Get(); };
  // LocalGame reads the default runner, so the partner's runner must not take that place.
  args.BecomesDefault = false;
  auto start = fw::SessionRunner::StartAsync(std::move(args));
  ASSERT_TRUE(StepUntilDone(start));
  ASSERT_TRUE(start.IsCompletedSuccessfully()) << "the partner's runner did not start";
  partnerRunner_ = start.Result();
  // The mode given to the scripted players has to match the EASY room that EnterMultiplayerRoom
  // asks for.
  partner_->Drive(*partnerRunner_, match::RunSimulation::Get(), static_cast<std::int32_t>(data::EGameMode::EASY));
}

async::Task<void> BattleFixture::StartLocalRun() {
  // The task is handed back unfinished, so the caller can start the partner before stepping until
  // it ends.
  return manager_->StartSessionRunner(tutorial_ ? fw::GameMode::Local : fw::GameMode::Multiplayer, 2);
}

void BattleFixture::StartBattle() {
  // The local start is begun but not waited for yet. In a multiplayer room it needs the partner to
  // ask too, so waiting here first would run into the bound.
  auto local = StartLocalRun();
  if (!tutorial_) {
    ASSERT_NO_FATAL_FAILURE(StartPartnerRun());
  }
  // The bound is 1200 frames, twenty seconds of manual time and twice the default.
  ASSERT_TRUE(StepUntilDone(local, 20 * 60)) << "the local start never ended";
  ASSERT_TRUE(local.IsCompletedSuccessfully()) << "the local run did not start";
  if (!tutorial_) {
    // A started runner may not have its game yet, and tests use PartnerGame directly afterwards.
    ASSERT_TRUE(StepUntil([this] { return PartnerGame() != nullptr; })) << "the partner's run never started";
  }
}

sim::RuntimePlayer BattleFixture::LocalPlayerRecord() const {
  sim::ScriptedLoadout loadout = sim::ScriptedPlayers::ReturningPlayer(1);
  sim::RuntimePlayer record;
  record.playerNickname = kLocalAccount;
  record.uuid = "00000000-0000-0000-0000-00000000000a";
  record.weaponId = loadout.WeaponId;
  record.weaponLevel = loadout.WeaponLevel;
  record.upgradeIdList = loadout.UpgradeIds;
  record.masteryKeyList = loadout.MasteryKeys;
  record.masteryValueList = loadout.MasteryValues;
  // Without a client or a current room, modeIdx keeps its default and the rest of the record is
  // still filled.
  const relay::Room* room = RelayStatics::Client != nullptr ? RelayStatics::Client->CurrentRoom() : nullptr;
  if (room != nullptr) record.modeIdx = room->CustomProperties().Get<std::int32_t>(PropertyId::GameMode).value_or(0);
  record.isTutorial = tutorial_;
  return record;
}

void BattleFixture::AddLocalPlayer() {
  fw::Game* game = LocalGame();
  ASSERT_NE(game, nullptr) << "the local run has not started";
  game->AddPlayer(LocalPlayerRecord().ToJson());
}

bool BattleFixture::StepUntilVerified(std::int32_t number, int maxFrames) {
  return StepUntil(
      [number] {
        const fw::Game* game = LocalGame();
        // There may be no game and no verified frame in the first steps, which counts as not
        // reached. The comparison accepts a later frame, so a step that passes the number by
        // several ticks still ends the wait.
        return game != nullptr && game->VerifiedFrame() != nullptr && game->VerifiedFrame()->Number >= number;
      },
      maxFrames);
}

fw::Game* BattleFixture::LocalGame() {
  fw::SessionRunner* runner = fw::SessionRunner::Default();
  return runner != nullptr ? runner->GetGame() : nullptr;
}

fw::Game* BattleFixture::PartnerGame() const { return partnerRunner_ != nullptr ? partnerRunner_->GetGame() : nullptr; }

bool BattleFixture::LoadingOpen() const {
  return root_ != nullptr && root_->popup->GetOpenPopup<shell::LoadingPopup>() != nullptr;
}

}  // namespace bc::testsupport
