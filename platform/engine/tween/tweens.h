#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "platform/engine/render/material.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/vector3.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/tween.h"
#include "platform/engine/ui/camera.h"
#include "platform/engine/ui/color.h"
#include "platform/engine/ui/text_label.h"

namespace bc::engine::tween {

// The value kinds a getter/setter tween animates.
template <typename T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, int> || std::same_as<T, Vector3>;

// Every factory below returns a tween of the running engine that is already
// playing (pause it to hold it back) with the OutQuad ease. A duration that
// is negative or not finite is an argument error; without a running engine
// the factories raise InvalidOperationException.

// From the getter's value when the body starts to `end` over `duration`
// seconds. Integers are rounded to the nearest. With a `target`, the tween is
// killed rather than run once that object is destroyed. An empty getter or
// setter is an argument error.
template <TweenValue T>
std::shared_ptr<Tween> To(std::type_identity_t<std::function<T()>> getter,
                          std::type_identity_t<std::function<void(T)>> setter, T end, double duration,
                          const Object* target = nullptr);

std::shared_ptr<Tween> ScaleTo(GameObject& object, Vector3 end, double duration);          // local scale
std::shared_ptr<Tween> MoveTo(GameObject& object, Vector3 end, double duration);           // world position
std::shared_ptr<Tween> LocalMoveTo(GameObject& object, Vector3 end, double duration);      // local position
std::shared_ptr<Tween> OrthoSizeTo(Camera& camera, float end, double duration);
std::shared_ptr<Tween> ColorTo(TextLabel& label, Color end, double duration);              // all four channels
// A float property of the material, held alive by the tween; with a
// `target`, killed once that object is destroyed.
std::shared_ptr<Tween> FloatTo(MaterialHandle material, std::string property, float end, double duration,
                               const Object* target = nullptr);

// A punch: the value swings out by `punch` and back, `vibrato` half-swings
// that die away over the duration, ending where it started. `elasticity`
// (0 .. 1) is how far each back-swing goes past the start, as a part of the
// swing out; `snapping` rounds the values to whole units.
std::shared_ptr<Tween> PunchPosition(GameObject& object, Vector3 punch, double duration, int vibrato = 10,
                                     float elasticity = 1, bool snapping = false);  // local position
std::shared_ptr<Tween> PunchScale(GameObject& object, Vector3 punch, double duration, int vibrato = 10,
                                  float elasticity = 1, bool snapping = false);  // local scale

std::shared_ptr<Sequence> NewSequence();

}  // namespace bc::engine::tween
