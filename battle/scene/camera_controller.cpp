/*
 * Turns battle events and view calls into plays of named camera movements. The movements live in
 * containers that are looked up by object name, one each for moving, zooming and shaking. Where a
 * movement's end depends on the call, the end is written into its first animation and the movement
 * is then played, so the written value stays there until the next write. Following a target works
 * apart from this, through a target and a flag on the follow camera.
 */
#include "battle/scene/camera_controller.h"

#include <algorithm>
#include <cmath>

#include "battle/scene/fixed_point_conversion.h"
#include "battle/scene/follow_camera.h"
#include "battle/scene/game_scene.h"
#include "data/tables/rows/weapon_rows.h"
#include "data/tables/table_loader.h"
#include "platform/engine/scene/prefab.h"
#include "platform/sim_runner/session_events.h"

namespace bc::battle {

namespace {

constexpr const char* kMove = "Move";
constexpr const char* kZoom = "ZoomInOut";
constexpr const char* kShake = "ShakePunch";
// Moves aimed at an entity stay over the battle field.
constexpr float kFieldBound = 10;


// Folds three misses into one null: no container, no such movement, or a movement with an empty
// list. Later animations of a movement are never aimed and keep their own ends.
engine::tween::TweenAnimation* FirstAnimation(shell::CameraMoveContainer* container, const std::string& movement) {
  if (container == nullptr) return nullptr;
  const auto animations = container->GetTweensByName(movement);
  if (!animations || animations->empty()) return nullptr;
  return animations->front();
}

}  // namespace

void CameraController::Awake() {
  for (shell::CameraMoveContainer* container : gameObject().GetComponentsInChildren<shell::CameraMoveContainer>(true)) {
    // try_emplace leaves an existing entry alone, so of two containers named "Move" the second one
    // met cannot be reached by name.
    moveContainers.try_emplace(container->gameObject().name(), container);
  }
  follow = engine::ObjectRef<FollowCamera>(gameObject().GetComponentInChildren<FollowCamera>(true));
}

// The handlers receive the frame and the event by reference and pass them straight on, so a
// reaction that needs either one later has to copy what it uses.
void CameraController::EnRollEvent() {
  BaseView::EnRollEvent();
  using fw::Frame;
  using fw::SessionEvents;
  SessionEvents::Subscribe<sim::EventCharacterAttackSuccess>(
      *this, [this](const Frame& f, const sim::EventCharacterAttackSuccess& e) { PlayAttackMovement(f, e); });
  SessionEvents::Subscribe<sim::EventCharacterBigAttackSuccess>(
      *this, [this](const Frame& f, const sim::EventCharacterBigAttackSuccess& e) { PlayBigAttackMovement(f, e); });
  SessionEvents::Subscribe<sim::EventCharacterHit>(
      *this, [this](const Frame& f, const sim::EventCharacterHit& e) { CharacterHit(f, e); });
  SessionEvents::Subscribe<sim::EventSetSlowMode>(
      *this, [this](const Frame& f, const sim::EventSetSlowMode& e) { SetSlowMode(f, e); });
  SessionEvents::Subscribe<sim::EventEnemyPatternSpawnCamera>(
      *this, [this](const Frame& f, const sim::EventEnemyPatternSpawnCamera& e) { EnemyPatternSpawnCamera(f, e); });
  SessionEvents::Subscribe<sim::EventMoveCameraToEntity>(
      *this, [this](const Frame& f, const sim::EventMoveCameraToEntity& e) { OnEventMoveCameraToEntity(f, e); });
  SessionEvents::Subscribe<sim::EventMoveCameraToPosition>(
      *this, [this](const Frame& f, const sim::EventMoveCameraToPosition& e) { OnEventMoveCameraToPosition(f, e); });
  SessionEvents::Subscribe<sim::EventAbilityShowCamera>(
      *this, [this](const Frame& f, const sim::EventAbilityShowCamera& e) { AbilityShowCamera(f, e); });
  SessionEvents::Subscribe<sim::EventMapShowCamera>(
      *this, [this](const Frame& f, const sim::EventMapShowCamera& e) { MapShowCamera(f, e); });
  SessionEvents::Subscribe<sim::EventCameraBossClear>(
      *this, [this](const Frame& f, const sim::EventCameraBossClear& e) { CameraBossClear(f, e); });
}

// An unknown name gives null, which SetValue and Play both accept: a scene built without one of
// the containers loses those movements and nothing else.
shell::CameraMoveContainer* CameraController::GetContainer(const std::string& name) const {
  const auto found = moveContainers.find(name);
  return found == moveContainers.end() ? nullptr : found->second.Get();
}

void CameraController::SetValue(shell::CameraMoveContainer* container, const std::string& movement,
                                const engine::Vector3& end) {
  if (auto* first = FirstAnimation(container, movement)) first->endValue = end;
}

void CameraController::SetValue(shell::CameraMoveContainer* container, const std::string& movement,
                                engine::GameObject* end) {
  if (auto* first = FirstAnimation(container, movement)) first->endTarget = engine::ObjectRef<engine::GameObject>(end);
}

// The argument's type picks the field that is written. A float sets endSize and leaves any
// endValue or endTarget of the same animation as it was.
void CameraController::SetValue(shell::CameraMoveContainer* container, const std::string& movement, float end) {
  if (auto* first = FirstAnimation(container, movement)) first->endSize = end;
}

void CameraController::Play(const std::string& container, const std::string& movement, bool isRewind) {
  if (auto* found = GetContainer(container)) found->Play(movement, isRewind);
}

// The end is written before the play, so the movement does not start with the point left over from
// the previous call.
void CameraController::MoveToPoint(const engine::Vector3& point) {
  SetValue(GetContainer(kMove), "MovePoint", point);
  Play(kMove, "MovePoint");
}

// Both movements are started within this call; nothing here waits for the move to finish before
// the zoom begins.
void CameraController::PlayerMovePoint(const engine::Vector3& point) {
  MoveToPoint(point);
  Play(kZoom, "ZoomOutTarget");
}

// Has a movement of its own because its end is an object, not a point; the end last written to
// "MovePoint" is untouched.
void CameraController::PlayMoveTarget(engine::GameObject& target) {
  SetValue(GetContainer(kMove), "MoveTarget", &target);
  Play(kMove, "MoveTarget");
  Play(kZoom, "ZoomOutTarget");
}

void CameraController::PlayDrag(float /*rate*/, bool isDragging) { Play(kZoom, isDragging ? "DragStart" : "DragCancel"); }

void CameraController::PlayZoom(bool isZoom) { Play(kZoom, isZoom ? "ZoomInTarget" : "ZoomOutTarget"); }

void CameraController::PlayFollow(engine::GameObject* target) {
  FollowCamera* camera = follow.Get();
  if (camera == nullptr) return;
  camera->Target = engine::ObjectRef<engine::GameObject>(target);
  camera->IsFollow = true;
}

// Target is left in place, which does no harm to a later PlayFollow, since that sets the target
// and the flag together.
void CameraController::StopFollow() {
  if (FollowCamera* camera = follow.Get()) camera->IsFollow = false;
}

// For example, PlayMapShow(true) plays "MovePoint" to the centre and then "MapStart", while
// PlayMapShow(false) plays "MapEnd" alone and does not bring back the earlier position.
void CameraController::ZoomOverCentre(bool isZoom, const char* start, const char* end) {
  if (!isZoom) {
    Play(kZoom, end);
    return;
  }
  MoveToPoint({});
  Play(kZoom, start);
}

// Shares its two zoom movements with PlayDrag, so retuning either of them changes both the drag
// and the pattern spawn.
void CameraController::PlaySpawnPattern(bool isZoom) { ZoomOverCentre(isZoom, "DragStart", "DragCancel"); }

// Unlike the pattern and map zooms, this one starts no move and zooms wherever the camera is.
void CameraController::PlayAbilityShow(bool isZoom) { Play(kZoom, isZoom ? "AbilityStart" : "AbilityEnd"); }

void CameraController::PlayMapShow(bool isZoom) { ZoomOverCentre(isZoom, "MapStart", "MapEnd"); }

// Following is switched off first so that the follow camera does not compete with the move to the
// target. Zooming out does not switch it on again; a caller that wants it back has to call
// PlayFollow.
void CameraController::PlayBossClear(bool isZoom, const engine::Vector2& target) {
  if (!isZoom) {
    Play(kZoom, "BossClearEnd");
    return;
  }
  StopFollow();
  Play(kZoom, "BossClearStart");
  MoveToPoint({target.x, target.y, 0});
}

void CameraController::PlayWeaponShake(std::int32_t weaponId, const fw::FPVector2& direction, bool big) {
  const auto row = data::TableLoader::GetTable<data::WeaponTable>(weaponId);
  if (row == nullptr) return;
  const std::string& movement = big ? row->CameraBigAttackName : row->CameraAttackName;
  if (auto* first = FirstAnimation(GetContainer(kShake), movement)) {
    // The strength is the length of the end now stored, which is the one written by the previous
    // shake. With an end of (3, 4) and a direction of (0, 1) it is 5, and the new end is (0, 5,
    // 0). It carries over unchanged only for directions of length 1; a shorter one would also
    // weaken the shakes after it.
    const float strength = std::hypot(first->endValue.x, first->endValue.y);
    first->endValue = {ToFloat(direction.X) * strength, ToFloat(direction.Y) * strength, 0};
  }
  Play(kShake, movement, true);
}

void CameraController::PlayAttackMovement(const fw::Frame&, const sim::EventCharacterAttackSuccess& event) {
  PlayWeaponShake(event.WeaponId, event.AttackDirection, false);
}

void CameraController::PlayBigAttackMovement(const fw::Frame&, const sim::EventCharacterBigAttackSuccess& event) {
  PlayWeaponShake(event.WeaponId, event.AttackDirection, true);
}

void CameraController::CharacterHit(const fw::Frame&, const sim::EventCharacterHit&) { Play(kShake, "CharacterHit", true); }

// The slow motion shows in the views' animation speed; the camera keeps its course.
void CameraController::SetSlowMode(const fw::Frame&, const sim::EventSetSlowMode&) {}

void CameraController::EnemyPatternSpawnCamera(const fw::Frame&, const sim::EventEnemyPatternSpawnCamera& event) {
  PlaySpawnPattern(event.IsActive);
}

void CameraController::OnEventMoveCameraToEntity(const fw::Frame&, const sim::EventMoveCameraToEntity& event) {
  const GameScene* scene = GameScene::Instance();
  const engine::GameObject* view = scene != nullptr ? scene->GetView(event.TargetEntityRef) : nullptr;
  if (view == nullptr) return;  // nothing shows the entity: no point to go to
  const engine::Vector3 at = view->position();
  // Each axis is limited on its own and z is dropped: a view at (14, -3, 5) sends the camera to
  // (10, -3, 0).
  PlayerMovePoint({std::clamp(at.x, -kFieldBound, kFieldBound), std::clamp(at.y, -kFieldBound, kFieldBound), 0});
}

void CameraController::OnEventMoveCameraToPosition(const fw::Frame&, const sim::EventMoveCameraToPosition& event) {
  // The position is used as given, without the limit applied to entities, so an x of 14 stays 14.
  PlayerMovePoint({ToFloat(event.TargetPosition.X), ToFloat(event.TargetPosition.Y), 0});
}

void CameraController::AbilityShowCamera(const fw::Frame&, const sim::EventAbilityShowCamera& event) {
  PlayAbilityShow(event.IsActive);
}

void CameraController::MapShowCamera(const fw::Frame&, const sim::EventMapShowCamera& event) { PlayMapShow(event.IsActive); }

// The target matters only when the event is active; PlayBossClear returns before reading it
// otherwise.
void CameraController::CameraBossClear(const fw::Frame&, const sim::EventCameraBossClear& event) {
  PlayBossClear(event.IsActive, {ToFloat(event.TargetPosition.X), ToFloat(event.TargetPosition.Y)});
}

// No template fields are read, because Awake finds the containers and the follow camera in the
// object's own tree.
void RegisterCameraControllerComponent() {
  engine::PrefabComponents::Register("CameraController",
                                     [](engine::GameObject& o, const core::Json&) { o.AddComponent<CameraController>(); });
}

}  // namespace bc::battle
