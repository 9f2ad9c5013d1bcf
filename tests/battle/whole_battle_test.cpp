#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/scene/game_scene.h"
#include "battle/ui/game_result_popup.h"
#include "data/tables/rows/item_rows.h"
#include "data/tables/rows/stage_rows.h"
#include "data/tables/table_loader.h"
#include "platform/engine/journal/journal.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/engine/ui/camera.h"
#include "platform/sim_runner/game.h"
#include "platform/sim_runner/session_runner.h"
#include "shell/UI/Popup/reward_slot.h"
#include "sim/state/battle_frame.h"
#include "testsupport/battle_progress.h"
#include "testsupport/recording_managers.h"
#include "testsupport/scene_svg.h"
#include "testsupport/scripted_touch_player.h"
#include "testsupport/two_client_host.h"

namespace bc::testsupport {
namespace {

// Two clients playing a whole battle step ~50 000 client frames: under the
// sanitizers that is beyond any test's time, so those builds skip them (the
// host's own tests still run both clients there).
#ifdef BC_SANITIZED_BUILD
constexpr bool kSanitizedBuild = true;
#else
constexpr bool kSanitizedBuild = false;
#endif

// A whole battle's cap: far beyond the ~25 000 frames the sample battle takes.
constexpr int kFrameCap = 60 * 60 * 20;

// What one client showed and sent over a whole battle.
struct ClientOutcome {
  std::string scene;
  std::vector<std::string> journal;
  std::vector<shell::GameResultRequest> requests;
  // The result popup as it opened: its title, the local player's outcome
  // and wave in the verified frame, and the reward cells' counts.
  bool popupOpened = false;
  std::string title;
  bool cleared = false;
  std::int32_t lastWave = 0;
  std::int32_t modeId = 0;
  std::vector<std::string> rewardCounts;
  // The checksum of every frame the client verified, by tick.
  std::map<std::int32_t, std::uint64_t> checksums;
  std::string progress;
};

struct BattleOutcome {
  std::string failure;
  ClientOutcome a;
  ClientOutcome b;
};

// Per client: its touch player, its pictures and what it showed.
struct ClientWatch {
  ScriptedTouchPlayer player;
  SceneSvg svg;
  ClientOutcome* outcome;
  const fw::Game* watched = nullptr;

  void OnFrame(const TwoClientHost::Client& client) {
    player.Update();
    if (engine::Scene* scene = engine::SceneManager::GetActiveScene()) {
      (void)svg.OnFrame(client.Engine().Time().FrameCount(), *scene, engine::Camera::FindInActiveScene());
    }
    // The session's own default runner, whichever way the run was started.
    fw::SessionRunner* runner = fw::SessionRunner::Default();
    fw::Game* game = runner != nullptr ? runner->GetGame() : nullptr;
    outcome->progress = BattleProgress(game);
    if (game != nullptr && game != watched) {
      watched = game;
      game->GetSession().OnVerifiedTick.Add(
          [checksums = &outcome->checksums](const fw::Frame& frame) { (*checksums)[frame.Number] = frame.Checksum(); });
    }
    battle::GameScene* scene = battle::GameScene::Instance();
    auto* popup = scene != nullptr ? scene->Get<battle::GameResultPopup>() : nullptr;
    if (popup == nullptr || outcome->popupOpened || !popup->gameObject().activeInHierarchy()) return;
    outcome->popupOpened = true;
    outcome->title = popup->titleText ? popup->titleText->text : std::string();
    if (game != nullptr && game->VerifiedFrame() != nullptr) {
      const auto& g = sim::BattleFrame::Of(*game->VerifiedFrame()).Globals();
      const int slot = scene->PlayerRef.Value().Slot();
      outcome->cleared = static_cast<bool>(g.PlayData[slot].IsClear);
      outcome->lastWave = g.PlayData[slot].LastWave;
      outcome->modeId = g.ModeId;
    }
    const engine::GameObject& cells = popup->rewardContents ? *popup->rewardContents.Get() : popup->gameObject();
    for (const shell::RewardSlot* cell : cells.GetComponentsInChildren<shell::RewardSlot>()) {
      outcome->rewardCounts.push_back(cell->countText ? cell->countText->text : std::string());
    }
  }
};

BattleOutcome PlayWholeBattle(TwoClientHost::Transport transport) {
  BattleOutcome result;
  TwoClientHost host(transport);
  result.failure = host.QuickMatchIntoBattle();
  if (!result.failure.empty()) return result;
  ClientWatch a{ScriptedTouchPlayer(host.A().Engine()), SceneSvg("A"), &result.a};
  ClientWatch b{ScriptedTouchPlayer(host.B().Engine()), SceneSvg("B"), &result.b};
  host.SetFrameHook([&](TwoClientHost::Client& client) { (&client == &host.A() ? a : b).OnFrame(client); });
  const bool ended = host.StepUntil(
      [&] { return host.A().ActiveScene() == "LobbyScene" && host.B().ActiveScene() == "LobbyScene"; }, kFrameCap);
  if (!ended) {
    result.failure = "no end within the frame cap: A " + result.a.progress + " (" + host.A().ActiveScene() + "), B " +
                     result.b.progress + " (" + host.B().ActiveScene() + ")";
  }
  host.SetFrameHook({});
  for (auto [client, outcome] : {std::pair{&host.A(), &result.a}, std::pair{&host.B(), &result.b}}) {
    outcome->scene = client->ActiveScene();
    outcome->journal = client->Journal().Lines();
    outcome->requests = client->User().endGameRequests;
  }
  return result;
}

// The reward counts the mode's items come to for the wave reached.
std::vector<std::string> ExpectedRewardCounts(std::int32_t modeId, std::int32_t lastWave) {
  std::vector<std::string> counts;
  const auto mode = data::TableLoader::GetTable<data::ModeTable>(modeId);
  if (mode == nullptr) return counts;
  const std::int64_t factor = (lastWave - 1) / 5 + 1;
  for (std::size_t i = 0; i < mode->ItemId.size() && i < mode->ItemValue.size(); ++i) {
    if (data::TableLoader::GetTable<data::ItemTable>(mode->ItemId[i]) == nullptr) continue;
    counts.push_back(std::to_string(mode->ItemValue[i] * factor));
  }
  return counts;
}

// The first line where two journals part, or empty when they are the same.
std::string FirstDifference(const std::vector<std::string>& first, const std::vector<std::string>& second) {
  const std::size_t common = std::min(first.size(), second.size());
  for (std::size_t i = 0; i < common; ++i) {
    if (first[i] != second[i]) return "line " + std::to_string(i + 1) + ": \"" + first[i] + "\" vs \"" + second[i] + "\"";
  }
  if (first.size() != second.size()) {
    return "line " + std::to_string(common + 1) + ": one journal ends, " + std::to_string(first.size()) + " vs " +
           std::to_string(second.size()) + " lines";
  }
  return {};
}

void ExpectWholeBattle(const BattleOutcome& battle) {
  ASSERT_EQ(battle.failure, "");
  for (const ClientOutcome* client : {&battle.a, &battle.b}) {
    SCOPED_TRACE(client == &battle.a ? "client A" : "client B");
    EXPECT_EQ(client->scene, "LobbyScene");
    ASSERT_TRUE(client->popupOpened);
    EXPECT_EQ(client->title, client->cleared ? "GameWinTitle" : "GameEndTitle");
    EXPECT_EQ(client->rewardCounts, ExpectedRewardCounts(client->modeId, client->lastWave));
    ASSERT_EQ(client->requests.size(), 1u);
    EXPECT_EQ(client->requests[0].listPlayUser.size(), 2u);
  }
  if (battle.a.requests.size() == 1 && battle.b.requests.size() == 1) {
    EXPECT_EQ(battle.a.requests[0].listPlayUser, battle.b.requests[0].listPlayUser);
  }
}

// Both clients quick-match, play the battle from their touch screens to
// their results and are taken back to the lobby by the result countdown.
TEST(WholeBattleTest, TwoClientsPlayToTheirResultsAndTheLobbyTheSameWayTwice) {
  if (kSanitizedBuild) GTEST_SKIP() << "a whole battle is too long under the sanitizers";
  const BattleOutcome first = PlayWholeBattle(TwoClientHost::Transport::InProcess);
  ASSERT_NO_FATAL_FAILURE(ExpectWholeBattle(first));
  const BattleOutcome second = PlayWholeBattle(TwoClientHost::Transport::InProcess);
  ASSERT_EQ(second.failure, "");
  EXPECT_EQ(FirstDifference(first.a.journal, second.a.journal), "") << "client A";
  EXPECT_EQ(FirstDifference(first.b.journal, second.b.journal), "") << "client B";
}

// The last tick both clients verified and its checksum on each; none
// when they verified no tick in common.
struct FinalVerified {
  std::int32_t tick = -1;
  std::uint64_t a = 0;
  std::uint64_t b = 0;
};
FinalVerified FinalVerifiedOf(const BattleOutcome& battle) {
  for (auto it = battle.a.checksums.rbegin(); it != battle.a.checksums.rend(); ++it) {
    if (auto b = battle.b.checksums.find(it->first); b != battle.b.checksums.end()) return {it->first, it->second, b->second};
  }
  return {};
}

// Over the loopback relay the battle ends the same way, and both clients
// verified the same checksum on the last tick they both verified. The
// battle itself may differ from an in-process run: the ticks the drags land
// on follow the wire's timing.
TEST(WholeBattleTest, OverLoopbackTcpTheBattleEndsWithTheSameFinalVerifiedChecksum) {
  if (kSanitizedBuild) GTEST_SKIP() << "a whole battle is too long under the sanitizers";
  const BattleOutcome tcp = PlayWholeBattle(TwoClientHost::Transport::LoopbackTcp);
  ASSERT_NO_FATAL_FAILURE(ExpectWholeBattle(tcp));
  const FinalVerified final = FinalVerifiedOf(tcp);
  ASSERT_GE(final.tick, 0);
  EXPECT_EQ(final.a, final.b) << "tick " << final.tick;
}

}  // namespace
}  // namespace bc::testsupport
