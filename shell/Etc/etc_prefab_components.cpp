/*
 * Connects component names in object templates to code that adds the component and fills its
 * fields from JSON. Tweeners go through RegisterTweener, which reads the shared fields first, then
 * the target, then those of the concrete type. Components without such fields are registered
 * directly.
 */
#include "shell/Etc/etc_prefab_components.h"

#include "platform/core/json.h"
#include "platform/engine/scene/prefab.h"
#include "platform/engine/tween/tween_animation.h"
#include "platform/engine/tween/tween_fields.h"
#include "shell/Etc/camera_move_container.h"
#include "shell/Etc/dont_destroy_object.h"
#include "shell/Etc/empty_action.h"
#include "shell/Etc/memo.h"
#include "shell/Etc/tween_camera_ortho_size.h"
#include "shell/Etc/tween_mover.h"
#include "shell/Etc/tween_punch_position.h"
#include "shell/Etc/tween_punch_scale.h"
#include "shell/Etc/tween_scaler.h"
#include "shell/Etc/tween_target_mover.h"

namespace bc::shell {

namespace {

using core::Json;
using engine::GameObject;
using engine::PrefabComponents;
using engine::tween::ReadTargetField;
using engine::tween::ReadVectorField;

// Reads the fields declared in CustomTweener, the same ones its CopyConfigurationInto copies,
// apart from the event's value.
void ReadTweener(const Json& j, CustomTweener& tweener) {
  core::ReadField(j, "Index", tweener.Index);
  engine::tween::ReadEaseField(j, "ease", tweener.ease);
  core::ReadField(j, "duration", tweener.duration);
}

// Adds a tweener of type T read with the common fields, then `read` for its own.
template <typename T, typename Read>
void RegisterTweener(const char* type, Read read) {
  // `read` is captured by value, so the registered reader does not depend on this call's locals.
  PrefabComponents::Register(type, [read](GameObject& o, const Json& j) {
    auto& tweener = o.AddComponent<T>();
    ReadTweener(j, tweener);
    // Decided at compile time: TweenCameraOrthoSize is no TransformTweener, and its `target` is a
    // camera reference that does not take an object path.
    if constexpr (std::is_base_of_v<TransformTweener, T>) ReadTargetField(j, "target", tweener.target);
    read(j, tweener);
  });
}

}  // namespace

// The order matters: the tween animation readers are registered first, then this function's own,
// which would win if a name were shared.
void RegisterEtcPrefabComponents() {
  // Registering replaces, so these readers win over any plain stand-in
  // registered earlier under the same names.
  engine::tween::RegisterTweenPrefabComponents();
  RegisterTweener<TweenScaler>("TweenScaler", [](const Json& j, TweenScaler& t) {
    ReadVectorField(j, "from", t.from);
    ReadVectorField(j, "to", t.to);
  });
  // For example, "duration": 0.5 with "to": [0, 3, 0] gives a half-second move to world position
  // (0, 3, 0).
  RegisterTweener<TweenMover>("TweenMover", [](const Json& j, TweenMover& t) { ReadVectorField(j, "to", t.to); });
  // Here "to" is text kept in toPath, not a vector as for TweenMover.
  RegisterTweener<TweenTargetMover>("TweenTargetMover", [](const Json& j, TweenTargetMover& t) {
    core::ReadField(j, "to", t.toPath);
    core::ReadField(j, "z", t.z);
  });
  RegisterTweener<TweenPunchPosition>("TweenPunchPosition", [](const Json& j, TweenPunchPosition& t) {
    core::ReadField(j, "strength", t.strength);
    ReadVectorField(j, "direction", t.direction);
    core::ReadField(j, "vibrato", t.vibrato);
  });
  // "strength" is a vector here, one amount per axis, while TweenPunchPosition reads a single
  // number and a separate direction.
  RegisterTweener<TweenPunchScale>("TweenPunchScale", [](const Json& j, TweenPunchScale& t) {
    ReadVectorField(j, "strength", t.strength);
    core::ReadField(j, "vibrato", t.vibrato);
  });
  RegisterTweener<TweenCameraOrthoSize>("TweenCameraOrthoSize", [](const Json& j, TweenCameraOrthoSize& t) {
    core::ReadField(j, "size", t.size);
    // The path is only stored here; the tweener looks the camera up when it first needs it.
    core::ReadField(j, "target", t.targetPath);
  });
  PrefabComponents::Register("CameraMoveContainer",
                             [](GameObject& o, const Json&) { o.AddComponent<CameraMoveContainer>(); });
  PrefabComponents::Register("DontDestroyObject", [](GameObject& o, const Json&) { o.AddComponent<DontDestroyObject>(); });
  PrefabComponents::Register("EmptyAction", [](GameObject& o, const Json&) { o.AddComponent<EmptyAction>(); });
  PrefabComponents::Register("Memo", [](GameObject& o, const Json& j) { core::ReadField(j, "notes", o.AddComponent<Memo>().notes); });
}

}  // namespace bc::shell
