#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "match/match_session_manager.h"
#include "platform/async/manual_clock.h"
#include "platform/async/task.h"
#include "platform/engine/capture_sink.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene/game_object.h"
#include "platform/relay/fake_relay_server.h"
#include "platform/relay/relay_client.h"
#include "platform/relay/relay_communicator.h"
#include "platform/sim_runner/session_runner.h"
#include "shell/Manager/managers.h"
#include "sim/state/runtime_records.h"
#include "tests/platform/engine/temp_folder.h"
#include "testsupport/fake_create_room_rpc.h"
#include "testsupport/recording_managers.h"
#include "testsupport/recording_match_ports.h"
#include "testsupport/scripted_partner.h"

namespace bc::testsupport {

// A real battle, headless: the battle assembled from the sample content,
// started through the match session's StartSessionRunner as the battle
// scene starts it, on an engine stepped by 1/60 s frames of a manual clock.
// The tutorial runs locally in its one-player room; a multiplayer battle
// runs over the in-process fake relay server, the partner device a bare
// runner on a second relay client whose player the sim's scripted players
// drive. The client around the battle is whole where the battle scene
// reaches it: the manager root from its template (popups, toasts), its
// data, user and analytics managers recording fakes, the scene changer
// with the client's scenes, the error presenter, English texts that name
// their keys ("<key> text") and a fresh persistent data folder.
class BattleFixture : public ::testing::Test {
 protected:
  static constexpr double kFrameSeconds = 1.0 / 60;
  static constexpr const char* kLocalAccount = "player-a";
  static constexpr const char* kPartnerAccount = "player-b";
  // The multiplayer battle's code room (easy mode, code "0427").
  static constexpr const char* kCodeRoomName = "10427";
  // The seed the multiplayer room is given in place of its random one.
  static constexpr std::int32_t kBattleSeed = 27;

  BattleFixture();
  ~BattleFixture() override;

  // One 1/60 s frame of the engine (and the clock), `frames` times.
  void Step(int frames = 1);
  // Steps until `done` holds (tested before each frame); false at the bound.
  bool StepUntil(const std::function<bool()>& done, int maxFrames = 600);
  template <typename T>
  bool StepUntilDone(const async::Task<T>& task, int maxFrames = 600) {
    return StepUntil([&task] { return task.IsCompleted(); }, maxFrames);
  }

  // Connects the local client and enters the tutorial's one-player room;
  // its start event is on its way, as after the title's tutorial start.
  void EnterTutorialRoom();
  // Connects the local client, enters the easy code room with the
  // backend's room id, and brings the partner device into it.
  void EnterMultiplayerRoom();
  // The partner device's runner in the current room, its player driven by
  // the scripted players; a multiplayer battle's other half. Call it before
  // or after the local start: the relay's host starts both once both ask.
  void StartPartnerRun();

  // The local start as the battle scene makes it: a local run in the
  // tutorial room, a multiplayer run otherwise, of two slots.
  async::Task<void> StartLocalRun();
  // The local start (and the partner's in a multiplayer room), stepped
  // until both have started; fails the test when either does not.
  void StartBattle();
  // The local player's record for the room's mode (a tutorial player in the
  // tutorial room); entering a room makes it the user manager's answer to
  // the battle scene's request for it.
  sim::RuntimePlayer LocalPlayerRecord() const;
  // Adds the local player to the local run in slot 0 with that record.
  void AddLocalPlayer();
  // Steps until the local run's verified frame reaches `number`.
  bool StepUntilVerified(std::int32_t number, int maxFrames = 1200);

  // The local run's game; none before it started.
  static fw::Game* LocalGame();
  fw::Game* PartnerGame() const;
  bool IsTutorialRoom() const { return tutorial_; }

  bool Logged(const std::string& text) const { return capture_.Contains(text); }
  bool LoadingOpen() const;

  std::shared_ptr<async::ManualClock> clock_ = std::make_shared<async::ManualClock>();
  engine::LogCapture capture_;
  engine::testing_support::TempFolder folder_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<relay::FakeRelayServer> server_;
  match::MatchSessionManager* manager_ = nullptr;
  shell::Managers* root_ = nullptr;
  RecordingDataManager* data_ = nullptr;
  RecordingUserManager* user_ = nullptr;
  RecordingEventLogManager* events_ = nullptr;
  std::shared_ptr<FakeCreateRoomRpc> rooms_ = std::make_shared<FakeCreateRoomRpc>();

  std::unique_ptr<relay::RelayClient> partnerClient_;
  std::unique_ptr<relay::RelayCommunicator> partnerLink_;
  fw::SessionRunner* partnerRunner_ = nullptr;
  ScriptedPartner* partner_ = nullptr;

 private:
  void ConnectLocalClient();
  void LoadTexts();

  bool tutorial_ = false;
  engine::GameObject* rootObject_ = nullptr;
  engine::GameObject* partnerObject_ = nullptr;
  engine::HookId partnerHook_ = 0;
};

}  // namespace bc::testsupport
