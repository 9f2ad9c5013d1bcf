#pragma once

#include <cstdint>
#include <deque>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "platform/async/frame_waits.h"
#include "platform/async/task.h"
#include "platform/engine/preferences.h"
#include "platform/relay/relay_client.h"
#include "shell/Manager/manager_ports.h"
#include "shell/Manager/tutorial_end_rpc.h"

namespace bc::testsupport {

// The user manager's match calls, scripted: each call takes the next
// scripted answer, then succeeds once the script is used up.
class RecordingUserManager : public shell::IUserManager {
 public:
  std::deque<bool> staminaAnswers;
  // Thrown by the next stamina check instead of an answer.
  std::exception_ptr staminaThrows;
  // The `shouldCheckServer` flag of each stamina check, in order.
  std::vector<bool> staminaServerChecks;
  // Error codes of the game-start calls' responses, in order.
  std::deque<std::int32_t> startGameCodes;
  int startGameCalls = 0;
  // Whether each game-start call was given a relay client.
  std::vector<bool> startGameHadClient;
  // Each game-start call answers a frame later, as a real backend call would.
  bool startGameTakesAFrame = false;

  async::Task<bool> CheckStamina(bool shouldCheckServer) override {
    staminaServerChecks.push_back(shouldCheckServer);
    if (auto error = std::exchange(staminaThrows, nullptr)) std::rethrow_exception(error);
    co_return Next(staminaAnswers, true);
  }
  async::Task<shell::OriginResponse> StartGame(relay::RelayClient* client) override {
    ++startGameCalls;
    startGameHadClient.push_back(client != nullptr);
    if (startGameTakesAFrame) co_await async::NextFrame();
    co_return shell::OriginResponse(Next(startGameCodes, 0));
  }

  // The record each runtime-player request answers, and the modes asked for.
  sim::RuntimePlayer runtimePlayer;
  std::vector<std::int32_t> runtimePlayerModes;
  // Each end-of-battle request, and its scripted error codes.
  std::vector<shell::GameResultRequest> endGameRequests;
  std::deque<std::int32_t> endGameCodes;
  std::vector<shell::GameEndResult> testModeResults;
  std::deque<std::int32_t> testModeCodes;
  int backUpRoomInfoCalls = 0;

  sim::RuntimePlayer CreateRuntimePlayerData(std::int32_t gameModeId) override {
    runtimePlayerModes.push_back(gameModeId);
    return runtimePlayer;
  }
  async::Task<shell::GameResultResponse> EndGame(shell::GameResultRequest request) override {
    endGameRequests.push_back(std::move(request));
    co_return shell::GameResultResponse(Next(endGameCodes, 0));
  }
  async::Task<shell::OriginResponse> EndTestModeGame(shell::GameEndResult result) override {
    testModeResults.push_back(std::move(result));
    co_return shell::OriginResponse(Next(testModeCodes, 0));
  }
  async::Task<void> BackUpRoomInfo(relay::RelayClient*, fw::Game&) override {
    ++backUpRoomInfoCalls;
    co_return;
  }

 private:
  template <typename T>
  static T Next(std::deque<T>& script, T otherwise) {
    if (script.empty()) return otherwise;
    T next = script.front();
    script.pop_front();
    return next;
  }
};

// The player-data cache: local choices and user record the test sets, a
// scripted record refresh, and the local choices kept in the engine's
// preference store under their keys.
class RecordingDataManager : public shell::IDataManager {
 public:
  shell::DBLocal local;
  shell::DBUser user;
  // Error codes of the refreshes' responses, in order; success once used up.
  std::deque<std::int32_t> syncCodes;
  // When set, the next refresh fails with this error instead of answering.
  std::exception_ptr syncThrows;
  // The `isNotice` flag of each refresh, in order.
  std::vector<bool> syncNotices;
  int refreshNoticeAllCalls = 0;
  int cancelChargeTimeCalls = 0;
  struct ItemChange {
    shell::RecordList<shell::DBItemInfo> items;
    bool notice = false;
  };
  std::vector<ItemChange> itemChanges;
  shell::DBTutorial tutorial;
  shell::DBQuest quest;

  void CancelChargeTime() override { ++cancelChargeTimeCalls; }
  void ApplyChangeItemData(const shell::RecordList<shell::DBItemInfo>& changedItems, bool notice) override {
    itemChanges.push_back({changedItems, notice});
  }
  shell::DBTutorial& Tutorial() override { return tutorial; }
  shell::DBQuest& Quest() override { return quest; }

  void RefreshNoticeAll() override { ++refreshNoticeAllCalls; }
  shell::DBLocal& Local() override { return local; }
  const shell::DBUser& User() override { return user; }
  async::Task<shell::OriginResponse> SyncServerDataNoLoading(bool isNotice) override {
    syncNotices.push_back(isNotice);
    if (auto error = std::exchange(syncThrows, nullptr)) std::rethrow_exception(error);
    std::int32_t code = 0;
    if (!syncCodes.empty()) {
      code = syncCodes.front();
      syncCodes.pop_front();
    }
    co_return shell::OriginResponse(code);
  }
  void SaveCacheData() override {
    engine::Preferences::SetInt("SelectWeaponId", local.SelectWeaponId);
    engine::Preferences::SetInt("SelectModeId", local.SelectModeId);
    engine::Preferences::SetInt("IsFirstOpenNormalMode", local.IsFirstOpenNormalMode);
    engine::Preferences::Save();
  }
  void LoadCacheData() override {
    local.SelectWeaponId = engine::Preferences::GetInt("SelectWeaponId", 8);
    local.SelectModeId = engine::Preferences::GetInt("SelectModeId", 1);
    local.IsFirstOpenNormalMode = engine::Preferences::GetInt("IsFirstOpenNormalMode", 0);
  }
};

// The analytics funnel events sent, in order.
class RecordingEventLogManager : public shell::IEventLogManager {
 public:
  struct Funnel {
    std::int32_t type = 0;
    std::int32_t id = 0;
    bool operator==(const Funnel&) const = default;
  };
  std::vector<Funnel> funnels;
  struct GameEvent {
    std::string name;
    core::Json parameters;
    shell::EventRouting routing = shell::EventRouting::Default;
  };
  std::vector<GameEvent> gameEvents;

  void SendEventFunnel(std::int32_t type, std::int32_t id) override { funnels.push_back({type, id}); }
  void SendGameEvent(std::string eventName, core::Json parameters, shell::EventRouting routing) override {
    gameEvents.push_back({std::move(eventName), std::move(parameters), routing});
  }
};

// The backend login's connection hooks, counted.
class RecordingLoginManager : public shell::ILoginManager {
 public:
  int closeChecks = 0;
  std::vector<bool> pingPongChecks;

  async::Task<void> CloseCheck() override {
    ++closeChecks;
    co_return;
  }
  void SetPingPongCheck(bool enabled) override { pingPongChecks.push_back(enabled); }
};

// The tutorial-end call: each request recorded, answered with the scripted
// response (success with empty records once the script is used up).
class RecordingTutorialEndRpc : public shell::ITutorialEndRpc {
 public:
  std::vector<shell::TutorialEndRequest> requests;
  std::deque<shell::TutorialEndResponse> responses;
  int loadingCalls = 0;

  async::Task<shell::TutorialEndResponse> Start_Noloading(shell::TutorialEndRequest request,
                                                          ExceptionCallback) override {
    requests.push_back(request);
    co_return Next();
  }
  async::Task<shell::TutorialEndResponse> Start(shell::TutorialEndRequest request, ExceptionCallback) override {
    ++loadingCalls;
    requests.push_back(request);
    co_return Next();
  }

 private:
  shell::TutorialEndResponse Next() {
    if (responses.empty()) return {};
    shell::TutorialEndResponse next = std::move(responses.front());
    responses.pop_front();
    return next;
  }
};

}  // namespace bc::testsupport
