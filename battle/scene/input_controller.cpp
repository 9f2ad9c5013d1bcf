/*
 * Feeds touches into the simulation along two paths that share the pair of drag points. The view
 * update moves the points with the first touch and, on release, runs the launch checks and sends
 * one move command; the input poll reads the same points and sets them as the slot's input. Touch
 * points stay in viewport space until they are read, then go through the camera to fixed-point
 * world points. The tutorial coroutine writes the same two points and sends its own command
 * without the launch checks, while the view update stands aside for as long as IsTutorialControl
 * is set.
 */
#include "battle/scene/input_controller.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "battle/scene/camera_controller.h"
#include "battle/scene/drag_launch.h"
#include "battle/scene/fixed_point_conversion.h"
#include "battle/scene/game_scene.h"
#include "battle/ui/main_ui.h"
#include "battle/ui/ui_joystick.h"
#include "platform/async/frame_waits.h"
#include "platform/engine/engine.h"
#include "platform/engine/input/input.h"
#include "platform/engine/log_console.h"
#include "platform/engine/scene/prefab.h"
#include "platform/engine/ui/camera.h"
#include "platform/sim_runner/session_events.h"
#include "platform/sim_runner/session_runner.h"
#include "shell/Manager/managers.h"
#include "shell/Manager/sound_manager.h"
#include "sim/state/battle_frame.h"
#include "sim/state/commands.h"
#include "sim/state/input.h"

namespace bc::battle {

namespace {

VariableJoystick* JoystickOf(const engine::ObjectRef<UIJoyStick>& view) { return view ? view->joystick : nullptr; }

// Null while no scene exists, so callers test the result before each use.
template <typename View>
View* SceneView() {
  GameScene* scene = GameScene::Instance();
  return scene != nullptr ? scene->Get<View>() : nullptr;
}

// Gives false without a scene. SendCommand_MovePlayer relies on that before it dereferences the
// scene instance.
bool IsLocalPlayersTurn(const fw::Frame& frame) {
  GameScene* scene = GameScene::Instance();
  return scene != nullptr && scene->IsPlayerTurn(frame);
}

// The dynamic_cast gives null for a missing manager as well as for one of another type, so a cue
// is then silently dropped.
void PlayCue(std::string_view clip) {
  shell::Managers* root = shell::Managers::I();
  if (auto* sound = root != nullptr ? dynamic_cast<shell::SoundManager*>(root->sound) : nullptr) sound->PlayEffect(clip);
}

}  // namespace

void InputController::EnRollEvent() {
  BaseView::EnRollEvent();
  fw::SessionEvents::OnUpdateView(*this, [this](fw::Game& game) { OnUpdateView(game); });
  fw::SessionEvents::OnPollInput(*this, [this](fw::Game& game, int slot) { PollInput(game, slot); });
}

void InputController::PollInput(fw::Game& game, int slot) {
  sim::Input input;
  // Both ends are converted anew on each poll. If the camera moves while the finger rests, the
  // viewport points stay put but the world points sent here change with the view.
  input.VecDragCurrentPoint = ViewportToWorld(dragCurrentPoint);
  input.VecDragStartPoint = ViewportToWorld(dragStartPoint);
  // The session repeats a slot's input for every tick until it is set again.
  game.GetSession().SetLocalInput(slot, input);
}

void InputController::OnUpdateView(fw::Game& game) {
  const fw::Frame* frame = game.PredictedFrame();
  if (frame == nullptr) return;
  const sim::_globals_& g = sim::BattleFrame::Of(*frame).Globals();
  if (g.IsTutorialControl) return;  // the partner's scripted drag owns the aim

  VariableJoystick* joystick = JoystickOf(uiJoyStick);
  MainUI* hud = SceneView<MainUI>();
  // Control has to be open in either case; test mode lifts just the condition that the turn is the
  // local player's.
  if (g.IsCanControl && (IsLocalPlayersTurn(*frame) || g.IsTestMode)) {
    // The camera reads only whether a drag is on.
    if (auto* camera = SceneView<CameraController>()) camera->PlayDrag(0, isDragging);
    if (joystick != nullptr) joystick->SetForceActiveBackGround(isDragging);
    if (hud != nullptr) hud->IsMainUIFade(isDragging);
    CheckPlayerMove_Touch(*frame);
    return;
  }
  if (joystick != nullptr) joystick->SetForceActiveBackGround(false);
  if (hud != nullptr) hud->IsMainUIFade(false);
  if (g.IsCanControl) {
    if (joystick != nullptr) joystick->input = {};
    return;
  }
  // Control has closed, so a drag in progress ends without a launch. A finger still on the screen
  // has no effect when control returns, because moves and releases need a new Began first.
  isDragging = false;
  // The points outlive the release: polls go on sending the last aim through the sections in
  // between, and the end section resets it.
  if (g.TurnSection == sim::EGameTurnSection::EndTurnSection) ClearDragPoints();
}

void InputController::CheckPlayerMove_Touch(const fw::Frame& frame) {
  // The cast serves the GetTotalStat call below. The reference points into the predicted frame
  // itself, so writing through it would alter simulation state from the view.
  auto& battle = const_cast<sim::BattleFrame&>(sim::BattleFrame::Of(frame));
  const sim::_globals_& g = battle.Globals();
  const fw::PlayerRef turnPlayer = g.Players[g.PlayerTurn];
  // In test mode the touches steer whichever player holds the turn, local or not.
  if (!g.IsTestMode) {
    fw::Game* game = RunningGame();
    if (game == nullptr || !game->PlayerIsLocal(turnPlayer)) return;
  }
  if (engine::Input::touchCount() < 1) return;
  const engine::Touch touch = engine::Input::GetTouch(0);
  VariableJoystick* joystick = JoystickOf(uiJoyStick);
  switch (touch.phase) {
    case engine::TouchPhase::Began: {
      if (joystick != nullptr) joystick->OnDragBeginEventHandler(touch);
      dragStartPoint = GetTouchWorldPosition(touch.position);
      // Both ends start equal, so a poll before the first move sends a drag of zero length instead
      // of one reaching back to the previous aim.
      dragCurrentPoint = dragStartPoint;
      isDragging = true;
      // The stat lookup only reads the frame.
      const bool charged = !(g.PlayerWeaponStats[g.PlayerTurn].CurMana < battle.GetTotalStat(turnPlayer, sim::ETotalStat::MaxMana));
      PlayCue(charged ? "ingame_ui_target_ultimate" : "ingame_ui_target_normal");
      break;
    }
    case engine::TouchPhase::Moved:
      // Ignores a finger that went down before control opened, since its Began was never handled
      // and the start point would be stale.
      if (!isDragging) break;
      if (joystick != nullptr) joystick->OnDragEventHandler(touch);
      dragCurrentPoint = GetTouchWorldPosition(touch.position);
      break;
    case engine::TouchPhase::Ended:
      if (!isDragging) break;
      if (joystick != nullptr) joystick->OnDragEndEventHandler(touch);
      // The release position is taken before sending, because the command is built from the stored
      // points and not from the touch.
      dragCurrentPoint = GetTouchWorldPosition(touch.position);
      isDragging = false;
      SendCommand_MovePlayer(frame);
      break;
    case engine::TouchPhase::Stationary:
    case engine::TouchPhase::Canceled:
      break;
  }
}

// Despite the name, the result is in viewport space; ViewportToWorld does the second half of the
// conversion when the point is read. Without a camera the result is the zero point.
engine::Vector3 InputController::GetTouchWorldPosition(engine::Vector2 screenPosition) const {
  engine::Camera* camera = MainCamera();
  if (camera == nullptr) return {};
  const engine::Vector3 viewport = camera->ScreenToViewportPoint(engine::Vector3{screenPosition.x, screenPosition.y, 0});
  return {viewport.x, viewport.y, 0};
}

void InputController::SendCommand_MovePlayer(const fw::Frame& frame) {
  const auto& battle = sim::BattleFrame::Of(frame);
  const sim::_globals_& g = battle.Globals();
  // A release outside the control section sends nothing and leaves the points as they are.
  if (g.TurnSection != sim::EGameTurnSection::ControlSection) return;
  if (!g.IsTestMode && !IsLocalPlayersTurn(frame)) return;

  const fw::FPVector2 start = ViewportToWorld(dragStartPoint);
  const fw::FPVector2 current = ViewportToWorld(dragCurrentPoint);
  // A wall verdict also drops the aim. The other two refusals keep the points, which stay until
  // the next touch begins or the turn's end section clears them.
  switch (DragLaunch::Check(frame, start, current)) {
    case LaunchVerdict::Launch:
      break;
    case LaunchVerdict::Wall:
      ClearDragPoints();
      return;
    case LaunchVerdict::TooShort:
    case LaunchVerdict::NoHero:
      return;
  }
  // The raw ends: the simulation clamps the launch to the weapon's distances itself.
  sim::CommandMoveToTarget command;
  command.DragStartPoint = start;
  command.DragCurrentPoint = current;
  // The scene needs no null check here: outside test mode, the turn check above has already
  // returned if there is none.
  command.CommandPlayer = g.IsTestMode ? battle.GetCurrentPlayerRef() : GameScene::Instance()->PlayerRef.Value();
  if (fw::Game* game = RunningGame()) game->SendCommand(command);
}

async::Task<void> InputController::Tutorial_MoveNpcPlayer(engine::Vector3 targetVec, float duration) {
  const async::CancellationToken token = GetCancellationTokenOnDestroy();
  const engine::Vector3 start{};
  dragStartPoint = {};
  float elapsed = 0;
  // A duration of zero or less skips the loop, and with it the division by duration; the point
  // then jumps straight to the target.
  while (elapsed < duration) {
    elapsed += static_cast<float>(engine::Engine::Current()->Time().DeltaTime());
    // The clamp keeps a long last frame from overshooting. With a target of (3, -3) and a duration
    // of 1, 0.25 seconds elapsed puts the point at (0.75, -0.75).
    const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
    dragCurrentPoint = {start.x + (targetVec.x - start.x) * t, start.y + (targetVec.y - start.y) * t, 0};
    if (std::hypot(targetVec.x - dragCurrentPoint.x, targetVec.y - dragCurrentPoint.y) < 0.01f) break;
    co_await async::NextFrame(token);
  }
  // The loop may stop up to 0.01 short of the target, so the end is set exactly before it goes
  // into the command.
  dragCurrentPoint = targetVec;
  co_await async::Delay(std::chrono::milliseconds(500), async::DelayType::DeltaTime, token);

  // The partner's points are world points already.
  sim::CommandMoveToTarget command;
  command.DragStartPoint = ToFP(dragStartPoint.x, dragStartPoint.y);
  command.DragCurrentPoint = ToFP(dragCurrentPoint.x, dragCurrentPoint.y);
  // The command is always issued for slot 1, whoever is local.
  command.CommandPlayer = fw::PlayerRef::FromSlot(1);
  if (fw::Game* game = RunningGame()) game->SendCommand(command);

  co_await async::Delay(std::chrono::seconds(1), async::DelayType::DeltaTime, token);
  ClearDragPoints();
  engine::LogConsole::Log("Tutorial_MoveNpcPlayer complete", this);
}

fw::Game* InputController::RunningGame() {
  fw::SessionRunner* runner = fw::SessionRunner::Default();
  return runner != nullptr ? runner->GetGame() : nullptr;
}

engine::Camera* InputController::MainCamera() const {
  engine::Camera* camera = main_camera_.Get();
  // An empty or disabled camera starts a new search. If that finds none, null is stored and the
  // next call searches again.
  if (camera == nullptr || !camera->isActiveAndEnabled()) {
    camera = engine::Camera::FindInActiveScene();
    main_camera_ = engine::ObjectRef<engine::Camera>(camera);
  }
  return camera;
}

fw::FPVector2 InputController::ViewportToWorld(const engine::Vector3& viewport) const {
  engine::Camera* camera = MainCamera();
  if (camera == nullptr) return {};
  const engine::Vector3 world = camera->ViewportToWorldPoint(viewport);
  return ToFP(world.x, world.y);
}

// Zero is a viewport point like any other: both ends still pass through the camera and come out as
// the same world point, a drag without length.
void InputController::ClearDragPoints() {
  dragStartPoint = {};
  dragCurrentPoint = {};
}

void RegisterInputControllerComponent() {
  engine::PrefabComponents::Register("InputController", [](engine::GameObject& o, const core::Json& j) {
    auto& input = o.AddComponent<InputController>();
    input.LinkField(j, "uiJoyStick", input.uiJoyStick);
  });
}

}  // namespace bc::battle
