/*
 * Plays the tutorial as coroutines started by simulation events. A step types its dialogue, lets
 * the input controller perform the partner's drag, waits for the turn to come back, then shows an
 * overlay until the simulation reaches the next tutorial step, sending funnel ids along the way.
 * Dialogue is driven by two shared flags: isDialogEnd says the line is fully shown, isCanSkip that
 * the player has tapped to go on. Init has to add the skip handler before any line is typed,
 * because the click handlers depend on their order.
 */
#include "battle/scene/tutorial_controller.h"

#include <utility>

#include "battle/scene/game_scene.h"
#include "battle/scene/input_controller.h"
#include "data/localisation/v_localization.h"
#include "data/sources/aes_crypto_service.h"
#include "data/tables/table_loader.h"
#include "platform/async/forget.h"
#include "platform/async/frame_waits.h"
#include "platform/engine/engine.h"
#include "platform/engine/log_console.h"
#include "platform/engine/tween/ease.h"
#include "platform/engine/tween/tweens.h"
#include "platform/sim_runner/session_events.h"
#include "platform/sim_runner/session_runner.h"
#include "shell/Manager/managers.h"
#include "sim/state/battle_frame.h"
#include "sim/state/events.h"

namespace bc::battle {

namespace {

// The main tutorial's rows in the tutorial table.
constexpr std::int32_t kMainTutorial = 1;
constexpr std::int32_t kRewindRowId = 2;
// Funnel steps of the tutorial are sent under type 0.
constexpr std::int32_t kFunnelType = 0;
// A line of 20 characters takes 1 second to type and, with the linger below, counts as finished
// after 1.5 seconds.
constexpr float kSecondsPerCharacter = 0.05f;
constexpr float kCompleteLinger = 0.5f;

void SendFunnel(std::int32_t id) {
  shell::Managers* root = shell::Managers::I();
  if (root != nullptr && root->eventLog != nullptr) root->eventLog->SendEventFunnel(kFunnelType, id);
}

void SetActive(engine::GameObject* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}

// Returns the message ids of the first matching row, as a copy. A missing row is logged and gives
// an empty list, so the dialogue passes without waiting for a tap.
std::vector<std::string> MainTutorialLines(std::int32_t step) {
  if (const auto rows = data::TableLoader::GetTableList<data::TutorialTable>()) {
    for (const auto& row : *rows) {
      if (row->TutorialType == kMainTutorial && row->TutorialStep == step) return row->MessageIds;
    }
  }
  engine::LogConsole::LogError("TutorialTable has no main tutorial row of step " + std::to_string(step));
  return {};
}

// Unscaled time, so slowing or stopping the game's time scale does not hold up the dialogue.
double RealSeconds() { return engine::Engine::Current()->Time().UnscaledTime(); }

}  // namespace

void TutorialController::Init() {
  // A repeated call must not add the handler twice, and boundButton_ marks that it is already in
  // place.
  if (btnSkip == nullptr || boundButton_) return;
  boundButton_ = engine::ObjectRef<engine::Button>(btnSkip);
  skipHandler_ = btnSkip->onClick.Add([this] { OnClickSkip(); });
}

void TutorialController::OnDestroy() {
  // The handler captures this, so it has to come off a button that outlives the controller.
  if (engine::Button* button = boundButton_.Get()) button->onClick.Remove(skipHandler_);
  boundButton_.Reset();
}

void TutorialController::EnRollEvent() {
  // One flow per event: a later step starts even while an earlier one waits.
  fw::SessionEvents::Subscribe<sim::EventStartTutorial>(
      *this, [this](const fw::Frame&, const sim::EventStartTutorial&) { StartTutorial(); });
  fw::SessionEvents::Subscribe<sim::EventShowMoveTutorial>(
      *this, [this](const fw::Frame&, const sim::EventShowMoveTutorial&) { ShowMoveTutorial(); });
  fw::SessionEvents::Subscribe<sim::EventShowAttackTutorial>(
      *this, [this](const fw::Frame&, const sim::EventShowAttackTutorial&) { ShowAttackTutorial(); });
  fw::SessionEvents::Subscribe<sim::EventShowAttackFailTutorial>(
      *this, [this](const fw::Frame&, const sim::EventShowAttackFailTutorial&) { ShowAttackFailTutorial(); });
  fw::SessionEvents::Subscribe<sim::EventShowSkillTutorial>(
      *this, [this](const fw::Frame&, const sim::EventShowSkillTutorial&) { ShowSkillTutorial(); });
  fw::SessionEvents::Subscribe<sim::EventShowEndTutorial>(
      *this, [this](const fw::Frame&, const sim::EventShowEndTutorial&) { ShowEndTutorial(); });
}

void TutorialController::OnClickSkip() {
  // A tap while the line is still typing stops here and is left to the completing handler that
  // Typing adds.
  if (!isDialogEnd) return;
  isCanSkip = true;
  // Typing resets isCanSkip but not this flag; left true, it would end the next line at once.
  isDialogEnd = false;
}

void TutorialController::OnClickComplete() {
  // A second tween of zero duration brings up the whole text. The slower one is killed by Typing
  // once it sees isDialogEnd.
  if (textDesc != nullptr) TMPDOText(*textDesc, 0)->Play();
  isDialogEnd = true;
}

// Reveals the text by raising the visible character count from zero. It comes back paused, so the
// caller has to play it. A length of 10 over 0.5 seconds shows 5 characters after 0.25 seconds,
// fractions being cut off. The tween holds a plain pointer to the label.
std::shared_ptr<engine::tween::Tween> TutorialController::TMPDOText(engine::TextLabel& label, float duration) {
  label.maxVisibleCharacters = 0;
  const auto length = static_cast<float>(data::Utf16Length(label.text));
  engine::TextLabel* target = &label;
  auto reveal = engine::tween::To<float>([] { return 0.0f; },
                                         [target](float shown) { target->maxVisibleCharacters = static_cast<int>(shown); },
                                         length, duration, &label);
  reveal->SetEase(engine::tween::Ease::Linear);
  reveal->SetUpdate(true);
  reveal->Pause();
  return reveal;
}

// The deadline is fixed when the routine is made, not on its first run. Returning true keeps it
// running; false ends it.
engine::Routine TutorialController::SetDialogEnd(float waitTime) {
  const double end = RealSeconds() + waitTime;
  return [this, end] {
    if (RealSeconds() < end) return true;
    isDialogEnd = true;
    return false;
  };
}

async::Task<void> TutorialController::Typing(std::string line) {
  const async::CancellationToken token = GetCancellationTokenOnDestroy();
  // Clears the tap that dismissed the previous line, which would otherwise carry this one past its
  // final wait.
  isCanSkip = false;
  const auto length = static_cast<float>(data::Utf16Length(line));
  std::shared_ptr<engine::tween::Tween> reveal;
  if (textDesc != nullptr) {
    textDesc->text = std::move(line);
    reveal = TMPDOText(*textDesc, length * kSecondsPerCharacter);
  }
  // Started even without a text label, so the line still reaches its end by time when nobody taps.
  const engine::RoutineHandle lingering = Routines().StartRoutine(SetDialogEnd(length * kSecondsPerCharacter + kCompleteLinger));
  // Bound after the skip handler, so a tap while typing completes the line
  // and does not advance it.
  engine::ObjectRef<engine::Button> button(btnSkip);
  const core::HandlerId complete = btnSkip != nullptr ? btnSkip->onClick.Add([this] { OnClickComplete(); }) : 0;
  if (reveal) reveal->Play();

  std::function<bool()> dialogEnd = [this] { return isDialogEnd; };
  co_await async::WaitUntil(dialogEnd, token);
  // After an early tap the slow reveal is still running and would write its smaller count over the
  // completed text.
  if (reveal) reveal->Kill();
  // Left running after an early tap, this timer could set isDialogEnd in the middle of the next
  // line and cut it short.
  Routines().StopRoutine(lingering);
  // Looked up through the reference, since the button may have gone during the wait. Without the
  // removal, one more completing handler would pile up with each line.
  if (engine::Button* b = button.Get()) b->onClick.Remove(complete);

  std::function<bool()> canSkip = [this] { return isCanSkip; };
  co_await async::WaitUntil(canSkip, token);
}

// Creates the host on first use and finds the same one afterwards, so a routine is stopped on the
// host that started it.
engine::RoutineHost& TutorialController::Routines() {
  if (auto* host = gameObject().GetComponent<engine::RoutineHost>()) return *host;
  return gameObject().AddComponent<engine::RoutineHost>();
}

void TutorialController::StartTutorial() {}

void TutorialController::ShowMoveTutorial() {
  // The values are, in order, the dialogue row, the partner's drag target, the overlay, the
  // tutorial step that ends the wait, and the four funnel ids. The flow is not awaited, so the
  // event handler returns while it runs.
  async::Forget(StepFlow({1, {3, -3, 0}, objMoveTutorial, sim::ETutorialStep::Attack, {1010, 1020, 1030, 1040}}));
}

void TutorialController::ShowAttackTutorial() {
  async::Forget(StepFlow({2, {3.5f, 3.5f, 0}, objAttackTutorial, sim::ETutorialStep::Skill, {1050, 1060, 1070, 1080}}));
}

// Shows a toast and touches neither the dialogue flags nor the overlays, so a step in progress
// carries on undisturbed.
void TutorialController::ShowAttackFailTutorial() {
  const auto row = data::TableLoader::GetTable<data::TutorialTable>(kRewindRowId);
  shell::Managers* root = shell::Managers::I();
  if (row == nullptr || root == nullptr || root->toast == nullptr) return;
  root->toast->ShowToast(data::VLocalization::GetCurrentLanguageString(row->RewindMessageId));
}

void TutorialController::ShowSkillTutorial() {
  async::Forget(StepFlow({3, {3, 0, 0}, objSkillTutorial, sim::ETutorialStep::End, {1090, 1100, 1110, 1120}}));
}

void TutorialController::ShowEndTutorial() { async::Forget(EndFlow()); }

// The step is taken by value because the callers pass a temporary: a reference would dangle once
// the coroutine first suspends. Row 1 sends 1000, 1010, 1020, 1030 and 1040 in that order.
async::Task<void> TutorialController::StepFlow(Step step) {
  SetActive(objDialogGroup, true);
  // The first funnel step of the whole tutorial: its dialogue opened.
  if (step.row == 1) SendFunnel(1000);
  co_await TypeLines(step.row);
  SendFunnel(step.funnels[0]);
  SetActive(objDialogGroup, false);

  GameScene* scene = GameScene::Instance();
  // Without an input controller the partner's drag is left out and the flow goes straight on to
  // the turn wait.
  if (auto* input = scene != nullptr ? scene->Get<InputController>() : nullptr) {
    co_await input->Tutorial_MoveNpcPlayer(step.partnerTarget, 1);
  }
  SendFunnel(step.funnels[1]);
  // The partner plays slot 1, so turn index 0 means that its move is over.
  std::function<bool(const sim::_globals_&)> playersTurn = [](const sim::_globals_& g) { return g.PlayerTurn == 0; };
  co_await WaitForVerified(playersTurn);

  SendFunnel(step.funnels[2]);
  SetActive(step.overlay, true);
  std::function<bool(const sim::_globals_&)> stepReached = [until = step.until](const sim::_globals_& g) {
    return g.TutorialStep == until;
  };
  co_await WaitForVerified(stepReached);
  SendFunnel(step.funnels[3]);
  SetActive(step.overlay, false);
}

async::Task<void> TutorialController::EndFlow() {
  SetActive(objDialogGroup, true);
  co_await TypeLines(4);
  SendFunnel(1130);
  SetActive(objDialogGroup, false);
  if (GameScene* scene = GameScene::Instance()) co_await scene->TutorialEnd();
}

async::Task<void> TutorialController::TypeLines(std::int32_t step) {
  // The list is a temporary that the loop keeps alive across each co_await. Lines are typed one
  // after another, each translated when its turn comes.
  for (const std::string& id : MainTutorialLines(step)) {
    co_await Typing(data::VLocalization::GetCurrentLanguageString(id));
  }
}

async::Task<void> TutorialController::WaitForVerified(std::function<bool(const sim::_globals_&)> done) {
  std::function<bool()> holds = [done = std::move(done)] {
    fw::SessionRunner* runner = fw::SessionRunner::Default();
    fw::Game* game = runner != nullptr ? runner->GetGame() : nullptr;
    const fw::Frame* frame = game != nullptr ? game->VerifiedFrame() : nullptr;
    // A missing runner, game or verified frame raises an error instead of being waited out, so
    // this must not be called before the first verified tick.
    if (frame == nullptr) throw CreateException("Frame is Null");
    return done(sim::BattleFrame::Of(*frame).Globals());
  };
  co_await async::WaitUntil(holds, GetCancellationTokenOnDestroy());
}

}  // namespace bc::battle
