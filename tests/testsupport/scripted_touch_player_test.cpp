#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle/scene/game_scene.h"
#include "battle/scene/game_scene_builder.h"
#include "battle/scene/input_controller.h"
#include "battle/ui/ability_select_popup.h"
#include "battle/ui/game_result_popup.h"
#include "platform/engine/journal/journal.h"
#include "platform/engine/scene/scene_manager.h"
#include "shell/Scene/scene_changer.h"
#include "sim/state/battle_frame.h"
#include "sim/state/components.h"
#include "testsupport/battle_fixture.h"
#include "testsupport/battle_progress.h"
#include "testsupport/scripted_touch_player.h"

namespace bc::testsupport {
namespace {

// The authored battle scene in a multiplayer battle against the scripted
// partner device, this device played by the touch player.
struct ScriptedTouchPlayerTest : BattleFixture {
  std::optional<ScriptedTouchPlayer> player;
  // Ticks of the verified frames in which the local hero set off.
  std::vector<std::int32_t> launches;
  bool wasIdle = true;
  int localSlot = -1;

  void EnterBattle() {
    ASSERT_NO_FATAL_FAILURE(EnterMultiplayerRoom());
    battle::RegisterGameSceneBuilder();
    auto move = shell::SceneChanger::MoveScene("GameScene", true);
    ASSERT_NO_FATAL_FAILURE(StartPartnerRun());
    ASSERT_TRUE(StepUntilDone(move, 20 * 60));
    ASSERT_TRUE(StepUntil([] { return battle::GameScene::Instance() != nullptr &&
                                      battle::GameScene::Instance()->PlayerRef.Value().IsValid(); },
                          20 * 60))
        << "the local player was never confirmed";
    localSlot = battle::GameScene::Instance()->PlayerRef.Value().Slot();
    // A launch has reached the simulation when the verified hero sets off.
    LocalGame()->GetSession().OnVerifiedTick.Add([this](const fw::Frame& frame) {
      const auto* hero = frame.TryGet<sim::CharacterModel>(sim::BattleFrame::Of(frame).Globals().Characters[localSlot]);
      const bool idle = hero == nullptr || hero->MCharacterState == sim::ECharacterState::Idle;
      if (wasIdle && hero != nullptr && hero->MCharacterState == sim::ECharacterState::Wait_MoveStart) {
        launches.push_back(frame.Number);
      }
      wasIdle = idle;
    });
    player.emplace(*engine_);
  }

  // One frame with the touch player's part queued first.
  void Play() {
    player->Update();
    Step();
  }
  bool PlayUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      Play();
    }
    return done();
  }

  static const sim::_globals_& Predicted() { return sim::BattleFrame::Of(*LocalGame()->PredictedFrame()).Globals(); }
  bool IsOwnControlTurn() const {
    const auto& g = Predicted();
    return g.TurnSection == sim::EGameTurnSection::ControlSection && g.PlayerTurn == localSlot;
  }
  bool IsPartnersControlTurn() const {
    const auto& g = Predicted();
    return g.TurnSection == sim::EGameTurnSection::ControlSection && g.PlayerTurn != localSlot;
  }
};

TEST_F(ScriptedTouchPlayerTest, EachOwnTurnsDragLaunchesTheHeroAndThePartnersTurnsGetNone) {
  ASSERT_NO_FATAL_FAILURE(EnterBattle());
  int partnerTurnFrames = 0;
  const bool played = PlayUntil(
      [&] {
        if (IsPartnersControlTurn()) ++partnerTurnFrames;
        return launches.size() >= 2 && partnerTurnFrames > 0;
      },
      60 * 60 * 3);
  ASSERT_TRUE(played) << "launches " << launches.size() << ", drags " << player->Drags() << ", partner's turn frames "
                      << partnerTurnFrames;
  // Every drag launched: none was held back as too short or lost.
  EXPECT_EQ(static_cast<int>(launches.size()), player->Drags());
  // Through a whole partner's turn the finger stays off the screen.
  const bool partnersTurn = PlayUntil([&] { return IsPartnersControlTurn(); }, 60 * 60 * 2);
  ASSERT_TRUE(partnersTurn);
  int dragsOnPartnersTurn = 0;
  const int drags = player->Drags();
  ASSERT_TRUE(PlayUntil(
      [&] {
        if (player->Drags() != drags) ++dragsOnPartnersTurn;
        return IsOwnControlTurn();
      },
      60 * 60 * 2));
  EXPECT_EQ(dragsOnPartnersTurn, 0);
}

// A drag the controller lost leaves the hero standing: the player tries
// again once 30 ticks have passed since its release, not earlier.
TEST_F(ScriptedTouchPlayerTest, AHeroStillIdleThirtyTicksAfterTheReleaseGetsASecondDrag) {
  ASSERT_NO_FATAL_FAILURE(EnterBattle());
  auto* input = battle::GameScene::Instance()->Get<battle::InputController>();
  ASSERT_NE(input, nullptr);
  ASSERT_TRUE(PlayUntil([&] { return player->Drags() == 1; }, 60 * 60 * 2));
  const std::int32_t firstAt = LocalGame()->PredictedFrame()->Number;
  // The press lands in the next frame; the controller then forgets it.
  Play();
  ASSERT_TRUE(input->isDragging);
  input->isDragging = false;

  ASSERT_TRUE(PlayUntil([&] { return player->Drags() == 2; }, 120));
  const std::int32_t secondAt = LocalGame()->PredictedFrame()->Number;
  EXPECT_TRUE(launches.empty());
  const std::int32_t releaseAt = firstAt + ScriptedTouchPlayer::kDragFrames + 1;
  EXPECT_GE(secondAt - releaseAt, ScriptedTouchPlayer::kRetryTicks);
  EXPECT_LE(secondAt - releaseAt, ScriptedTouchPlayer::kRetryTicks + 3);
  ASSERT_TRUE(PlayUntil([&] { return !launches.empty(); }, 120)) << "the second drag did not launch";
  EXPECT_EQ(player->Drags(), 2);
}


// The level-up choice: the first local slot is tapped once, as soon as the
// slots take taps, and the pick goes out as one command.
TEST_F(ScriptedTouchPlayerTest, TheFirstLocalAbilitySlotIsTappedOncePerOpening) {
  ASSERT_NO_FATAL_FAILURE(EnterBattle());
  auto* popup = battle::GameScene::Instance()->Get<battle::AbilitySelectPopup>();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(PlayUntil([&] { return popup->gameObject().activeInHierarchy(); }, 60 * 60 * 10))
      << "no level-up; drags " << player->Drags();
  std::vector<std::string> picks;
  const bool closed = PlayUntil([&] { return !popup->gameObject().activeInHierarchy(); }, 60 * 30);
  for (const std::string& line : engine::Journal::Current().LinesOf("command")) {
    if (line.find("CheckAbilityItem") != std::string::npos) picks.push_back(line);
  }
  ASSERT_TRUE(closed);
  EXPECT_EQ(player->AbilityTaps(), 1);
  EXPECT_EQ(picks.size(), 1u);
}


// The battle to its end: the result popup opens with the title of the
// local player's outcome, and its countdown, untouched, leaves for the lobby.
TEST_F(ScriptedTouchPlayerTest, PlayedToItsEndTheResultCountdownTakesTheClientToTheLobby) {
  ASSERT_NO_FATAL_FAILURE(EnterBattle());
  auto* popup = battle::GameScene::Instance()->Get<battle::GameResultPopup>();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(PlayUntil([&] { return popup->gameObject().activeInHierarchy(); }, 60 * 60 * 15))
      << "no result: " << BattleProgress(LocalGame());
  const bool cleared = sim::BattleFrame::Of(*LocalGame()->VerifiedFrame()).Globals().PlayData[localSlot].IsClear;
  EXPECT_EQ(popup->titleText->text, cleared ? "GameWinTitle" : "GameEndTitle");

  int frames = 0;
  ASSERT_TRUE(PlayUntil(
      [&] {
        ++frames;
        return engine::SceneManager::GetActiveScene()->name() == "LobbyScene";
      },
      60 * 15));
  // Not before the ten seconds ran out: nobody pressed the lobby button.
  EXPECT_GE(frames, battle::GameResultPopup::kAutoExitSeconds * 60);
  EXPECT_FALSE(user_->endGameRequests.empty());
}

}  // namespace
}  // namespace bc::testsupport
