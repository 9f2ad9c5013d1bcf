#pragma once

#include <map>
#include <string>

#include "battle/scene/base_view.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/object.h"
#include "platform/engine/scene/vector3.h"
#include "platform/engine/ui/vector2.h"
#include "platform/sim_framework/ecs/frame.h"
#include "shell/Etc/camera_move_container.h"
#include "sim/state/events.h"

namespace bc::battle {

class FollowCamera;

// Directs the battle camera: plays the named camera moves of its move
// containers in answer to the battle's events and the views' calls, and
// switches the follow camera on and off. Every move plays once through,
// except the shakes, which return to where they started.
class CameraController : public BaseView {
 public:
  // The containers among this object's tree by object name (the first of a
  // name), and the follow camera found there; filled when the object wakes.
  std::map<std::string, engine::ObjectRef<shell::CameraMoveContainer>> moveContainers;
  engine::ObjectRef<FollowCamera> follow;

  void Awake() override;
  void EnRollEvent() override;

  shell::CameraMoveContainer* GetContainer(const std::string& name) const;
  // Sets the end of the movement's first animation; nothing when the
  // container is none or the movement has no animations.
  static void SetValue(shell::CameraMoveContainer* container, const std::string& movement, const engine::Vector3& end);
  static void SetValue(shell::CameraMoveContainer* container, const std::string& movement, engine::GameObject* end);
  static void SetValue(shell::CameraMoveContainer* container, const std::string& movement, float end);

  // Moves to the point, then zooms out.
  void PlayerMovePoint(const engine::Vector3& point);
  // Moves to the object, then zooms out.
  void PlayMoveTarget(engine::GameObject& target);
  // The rate is not used: the drag zoom is all or nothing.
  void PlayDrag(float rate, bool isDragging);
  void PlayZoom(bool isZoom);
  // Follows the object (replacing any earlier target) when there is a follow camera.
  void PlayFollow(engine::GameObject* target);
  void StopFollow();
  void PlaySpawnPattern(bool isZoom);
  void PlayAbilityShow(bool isZoom);
  void PlayMapShow(bool isZoom);
  void PlayBossClear(bool isZoom, const engine::Vector2& target);

 private:
  // The event reactions, in the order EnRollEvent subscribes them.
  void PlayAttackMovement(const fw::Frame& frame, const sim::EventCharacterAttackSuccess& event);
  void PlayBigAttackMovement(const fw::Frame& frame, const sim::EventCharacterBigAttackSuccess& event);
  void CharacterHit(const fw::Frame& frame, const sim::EventCharacterHit& event);
  void SetSlowMode(const fw::Frame& frame, const sim::EventSetSlowMode& event);
  void EnemyPatternSpawnCamera(const fw::Frame& frame, const sim::EventEnemyPatternSpawnCamera& event);
  void OnEventMoveCameraToEntity(const fw::Frame& frame, const sim::EventMoveCameraToEntity& event);
  void OnEventMoveCameraToPosition(const fw::Frame& frame, const sim::EventMoveCameraToPosition& event);
  void AbilityShowCamera(const fw::Frame& frame, const sim::EventAbilityShowCamera& event);
  void MapShowCamera(const fw::Frame& frame, const sim::EventMapShowCamera& event);
  void CameraBossClear(const fw::Frame& frame, const sim::EventCameraBossClear& event);

  void Play(const std::string& container, const std::string& movement, bool isRewind = false);
  void MoveToPoint(const engine::Vector3& point);
  // Zooming in first goes to the field's centre; zooming out stays.
  void ZoomOverCentre(bool isZoom, const char* start, const char* end);
  // Points the weapon's shake along the attack, keeping its strength, and plays it.
  void PlayWeaponShake(std::int32_t weaponId, const fw::FPVector2& direction, bool big);
};

// Lets object templates carry "CameraController".
void RegisterCameraControllerComponent();

}  // namespace bc::battle
