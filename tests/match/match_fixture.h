#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "match/match_session_manager.h"
#include "match/match_session_registration.h"
#include "match/ports/game_service_ports.h"
#include "match/relay_server_settings.h"
#include "match/relay_statics.h"
#include "platform/async/manual_clock.h"
#include "platform/async/task.h"
#include "platform/engine/capture_sink.h"
#include "platform/engine/engine.h"
#include "platform/engine/frame_stepper.h"
#include "platform/engine/scene/scene_hooks.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/relay/fake_relay_server.h"
#include "platform/relay/relay_callbacks.h"
#include "platform/relay/relay_client.h"
#include "testsupport/recording_match_ports.h"

namespace bc::match::test {

// What a partner client heard, in order.
class RecordingRelayCallbacks : public relay::IRelayCallbacks {
 public:
  void OnConnectedToMaster() override { ++connectedToMaster; }
  void OnDisconnected(relay::DisconnectCause cause) override { disconnects.push_back(cause); }
  void OnJoinedRoom() override { ++joinedRoom; }
  void OnJoinRoomFailed(std::int32_t code, const std::string&) override { failures.push_back(code); }
  void OnJoinRandomFailed(std::int32_t code, const std::string&) override { failures.push_back(code); }
  void OnCreateRoomFailed(std::int32_t code, const std::string&) override { failures.push_back(code); }
  void OnEvent(const relay::EventData& event) override { events.push_back(event); }

  int connectedToMaster = 0;
  int joinedRoom = 0;
  std::vector<relay::DisconnectCause> disconnects;
  std::vector<std::int32_t> failures;
  std::vector<relay::EventData> events;
};

// A second device: a raw relay client serviced every frame by the fixture.
struct Partner {
  std::unique_ptr<relay::RelayClient> client;
  RecordingRelayCallbacks heard;
};

// An engine on a manual clock stepped frame by frame, an in-process relay
// server whose time-to-live timers run on that clock, the relay settings
// pointed at it, the match session installed as the game installs it (its
// manager on an object kept across scenes), and the game-service ports
// answered by in-process fakes. The log is captured.
class MatchFixture : public ::testing::Test {
 protected:
  static constexpr double kFrameSeconds = 1.0 / 60;

  MatchFixture() {
    async::TimerService::SetDefault(clock_);
    engine_ = std::make_unique<engine::Engine>(engine::Engine::Options{clock_.get()});
    engine::InstallSceneHooks(*engine_);
    engine::SceneManager::CreateScene("Title");
    relay::FakeRelayServer::Options options;
    options.Name = "match-tests";
    options.Timers = clock_.get();
    server_ = std::make_unique<relay::FakeRelayServer>(options);
    RelayServerSettings::Get().AppSettings.Endpoint = server_->InProcessEndpoint();

    TimeWrapperPort::Set(time_);
    UserRecordsPort::Set(std::make_shared<testsupport::FixedUserRecords>("Tester"));
    RelayAuthTokenSource::Set(std::make_shared<testsupport::FixedTokenSource>("access-token"));

    InstallMatchSession();
    // After the installation, which hands the port the popup manager's popup.
    MatchingPopupPort::Set(popup_);
    manager_ = MatchSessionManager::Instance();
    partnerHook_ = engine_->AddPhaseHook(engine::Phase::Update, [this] {
      for (auto& partner : partners_) partner->client->Service();
    });
  }

  ~MatchFixture() override {
    // The manager's frame hook and the clients' links go before the engine
    // and the server they point at.
    engine_->RemovePhaseHook(partnerHook_);
    if (engine::IsAlive(manager_)) engine::SceneManager::DestroyImmediate(manager_->gameObject());
    RelayStatics::Client.reset();
    partners_.clear();
  }

  void RunFrames(int frames) { Stepper().RunFrames(frames); }
  // Steps until `done` holds; false when it still does not after `maxFrames`.
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 600) { return Stepper().RunUntil(done, maxFrames); }

  // Runs frames until the task ends; false when it does not within `maxFrames`.
  template <typename T>
  bool RunUntilDone(const async::Task<T>& task, int maxFrames = 600) {
    return RunUntil([&task] { return task.IsCompleted(); }, maxFrames);
  }

  // Registers the manager's client under `accountId` and connects it to
  // `region`, answering the connection's cause.
  relay::DisconnectCause RegisterAndConnect(const std::string& accountId, const std::string& region = "") {
    MatchSessionManager::RegisterRelayClient(accountId);
    auto connect = MatchSessionManager::Connect(region);
    EXPECT_TRUE(RunUntilDone(connect)) << "connection of " << accountId << " never ended";
    return connect.IsCompletedSuccessfully() ? connect.Result() : relay::DisconnectCause::Exception;
  }

  // A second client connected to the same server (region empty: the
  // default), serviced every frame from now on.
  Partner& AddPartner(const std::string& userId, const std::string& region = "") {
    auto& partner = *partners_.emplace_back(std::make_unique<Partner>());
    partner.client = std::make_unique<relay::RelayClient>();
    partner.client->SetAuthValues(relay::AuthValues{userId, {}});
    partner.client->SetUserId(userId);
    partner.client->SetNickName("Partner " + userId);
    partner.client->AddCallbackTarget(&partner.heard);
    relay::AppSettings settings = RelayServerSettings::Get().AppSettings;
    settings.FixedRegion = region;
    EXPECT_TRUE(partner.client->Connect(settings));
    EXPECT_TRUE(RunUntil([&partner] { return partner.heard.connectedToMaster > 0; }))
        << "partner " << userId << " never reached the master server";
    return partner;
  }

  bool Logged(const std::string& text) const { return capture_.Contains(text); }

  std::shared_ptr<async::ManualClock> clock_ = std::make_shared<async::ManualClock>();
  engine::LogCapture capture_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<relay::FakeRelayServer> server_;
  std::shared_ptr<testsupport::SettableTimeSource> time_ = std::make_shared<testsupport::SettableTimeSource>();
  std::shared_ptr<testsupport::RecordingMatchingPopup> popup_ =
      std::make_shared<testsupport::RecordingMatchingPopup>();
  MatchSessionManager* manager_ = nullptr;
  std::vector<std::unique_ptr<Partner>> partners_;

 private:
  engine::FrameStepper Stepper() { return engine::FrameStepper(*engine_, kFrameSeconds, clock_.get()); }
  engine::HookId partnerHook_ = 0;
};

}  // namespace bc::match::test
