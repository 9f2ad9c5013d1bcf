/*
 * Builds tweens by pairing a channel, which reads a start value and writes the later ones, with a
 * duration, a target and a journal text for Tween::Make. One channel template blends from the
 * start to an end value; the other adds a fading oscillation to the start. Both take their start
 * in Begin, so Begin has to run before the first Apply. Accessors of scene objects hold raw
 * pointers, and their factories name that object as the tween's target so that the tween does not
 * run on after its destruction.
 */
#include "platform/engine/tween/tweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/errors.h"
#include "platform/engine/journal/journal.h"

namespace bc::engine::tween {

namespace {

// `t` is not clamped, so an eased progress above 1 overshoots the end: 0 to 10 at 1.1 gives 11.
float Lerp(float from, float to, double t) { return static_cast<float>(from + (to - from) * t); }
Vector3 Lerp(const Vector3& from, const Vector3& to, double t) {
  return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t), Lerp(from.z, to.z, t)};
}
Color Lerp(const Color& from, const Color& to, double t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}
int Lerp(int from, int to, double t) {
  // Widening `to` before the subtraction keeps ends that lie far apart from overflowing int.
  // Halves round away from zero: 0 to 5 at 0.5 is 2.5 and gives 3.
  return static_cast<int>(std::lround(from + (static_cast<double>(to) - from) * t));
}

// The offset of a punch at eased progress `p`: a sine of `vibrato` half-waves
// whose back-swings are scaled by `elasticity`, fading linearly to nothing.
Vector3 PunchOffset(const Vector3& punch, double p, int vibrato, double elasticity) {
  // At least one half-wave is kept, since a vibrato of 0 would flatten the sine and the punch
  // would not move. With 10 half-waves, p = 0.05 is the first peak: the wave is 1 and the swing
  // 0.95, so a punch of 2 offsets by 1.9.
  const double wave = std::sin(std::numbers::pi * std::max(vibrato, 1) * p);
  // Only negative waves are scaled by elasticity. At p = 0.15 with 10 half-waves the wave is -1,
  // so elasticity 0.5 gives -0.5 * 0.85 = -0.425. The factor 1 - p brings the offset to zero at p
  // = 1 whatever the wave is.
  const double swing = (wave >= 0 ? wave : wave * elasticity) * (1 - p);
  return {static_cast<float>(punch.x * swing), static_cast<float>(punch.y * swing),
          static_cast<float>(punch.z * swing)};
}

Vector3 Snapped(Vector3 v) { return {std::round(v.x), std::round(v.y), std::round(v.z)}; }

// A value moved from its start to `end`. The shortcuts hand their accessors
// in as plain lambdas, and the start lives in the channel itself: a frame of
// many tweens feels every extra call and pointer chased.
template <typename T, typename Get, typename Set>
class ValueChannel final : public TweenChannel {
 public:
  ValueChannel(Get getter, Set setter, T end) : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}
  // The start is read here and not in the constructor, so changes made to the value between
  // building the tween and its start are respected.
  void Begin() override { start_ = getter_(); }
  // The overload of Lerp follows from T, so a new value type needs a Lerp of its own as well as a
  // ValueText.
  void Apply(double eased) override { setter_(Lerp(start_, end_, eased)); }

 private:
  Get getter_;
  Set setter_;
  T start_{};
  T end_;
};

template <typename Get, typename Set>
class PunchChannel final : public TweenChannel {
 public:
  // Elasticity is held to 0 .. 1: at 0 the value never swings back past its start, and at 1 the
  // back-swings are as strong as the outward ones.
  PunchChannel(Get getter, Set setter, Vector3 punch, int vibrato, float elasticity, bool snapping)
      : getter_(std::move(getter)),
        setter_(std::move(setter)),
        punch_(punch),
        vibrato_(vibrato),
        elasticity_(std::clamp(static_cast<double>(elasticity), 0.0, 1.0)),
        snapping_(snapping) {}
  void Begin() override { start_ = getter_(); }
  void Apply(double eased) override {
    const Vector3 offset = PunchOffset(punch_, eased, vibrato_, elasticity_);
    // Each frame is computed from the stored start and not from the current value, so offsets do
    // not add up from frame to frame.
    const Vector3 value{start_.x + offset.x, start_.y + offset.y, start_.z + offset.z};
    // The sum is rounded, not the offset alone, so the written value is whole even when the start
    // is not: 0.4 + 1.9 = 2.3 becomes 2.
    setter_(snapping_ ? Snapped(value) : value);
  }

 private:
  Get getter_;
  Set setter_;
  Vector3 punch_;
  int vibrato_;
  double elasticity_;
  bool snapping_;
  Vector3 start_;
};

// Getter and setter of one vector of an object's placement.
auto FieldAccess(GameObject& object, Vector3 Transform::*field) {
  // The lambdas capture this pointer by value; capturing the reference itself would leave them
  // tied to a parameter that ends with the call.
  GameObject* o = &object;
  return std::pair{[o, field] { return o->transform().*field; }, [o, field](Vector3 v) { o->transform().*field = v; }};
}

std::string ValueText(float value) { return Journal::Number(value); }
std::string ValueText(int value) { return std::to_string(value); }
std::string ValueText(const Vector3& value) { return Journal::Vector(value); }
std::string ValueText(const Color& value) {
  return Journal::Number(value.r) + "," + Journal::Number(value.g) + "," + Journal::Number(value.b) + "," +
         Journal::Number(value.a);
}

// `name` and the end value (or punch) say in the journal what the tween does.
template <typename T, typename Get, typename Set>
std::shared_ptr<Tween> MakeTo(std::string_view name, Get getter, Set setter, T end, double duration,
                              const Object* target) {
  // `name` is only a view, possibly of a caller's temporary, so its text is copied into a new
  // string before the call returns.
  return Tween::Make(duration, std::make_unique<ValueChannel<T, Get, Set>>(std::move(getter), std::move(setter), end),
                     target, std::string(name) + " " + ValueText(end));
}

template <typename Get, typename Set>
std::shared_ptr<Tween> Punch(std::string_view name, Get getter, Set setter, Vector3 punch, double duration,
                             int vibrato, float elasticity, bool snapping, const Object* target) {
  return Tween::Make(duration,
                     std::make_unique<PunchChannel<Get, Set>>(std::move(getter), std::move(setter), punch, vibrato,
                                                              elasticity, snapping),
                     target, std::string(name) + " " + ValueText(punch));
}

}  // namespace

template <TweenValue T>
std::shared_ptr<Tween> To(std::type_identity_t<std::function<T()>> getter,
                          std::type_identity_t<std::function<void(T)>> setter, T end, double duration,
                          const Object* target) {
  // Checked while the tween is being built, because calling an empty std::function later, in the
  // middle of a frame, would throw there.
  if (!getter || !setter) throw core::ArgumentNullException("A tween needs both a getter and a setter.");
  return MakeTo<T>("To", std::move(getter), std::move(setter), end, duration, target);
}

// The template's body is visible only in this source file, so each type that TweenValue admits
// needs an instantiation here or its callers fail to link.
template std::shared_ptr<Tween> To<float>(std::function<float()>, std::function<void(float)>, float, double,
                                          const Object*);
template std::shared_ptr<Tween> To<int>(std::function<int()>, std::function<void(int)>, int, double, const Object*);
template std::shared_ptr<Tween> To<Vector3>(std::function<Vector3()>, std::function<void(Vector3)>, Vector3, double,
                                            const Object*);

std::shared_ptr<Tween> ScaleTo(GameObject& object, Vector3 end, double duration) {
  const auto [getter, setter] = FieldAccess(object, &Transform::localScale);
  return MakeTo<Vector3>("ScaleTo", getter, setter, end, duration, &object);
}

// World position goes through position() and set_position(), unlike the local vectors, which
// FieldAccess reads and writes directly in the Transform.
std::shared_ptr<Tween> MoveTo(GameObject& object, Vector3 end, double duration) {
  GameObject* o = &object;
  return MakeTo<Vector3>(
      "MoveTo", [o] { return o->position(); }, [o](Vector3 v) { o->set_position(v); }, end, duration, o);
}

std::shared_ptr<Tween> LocalMoveTo(GameObject& object, Vector3 end, double duration) {
  const auto [getter, setter] = FieldAccess(object, &Transform::localPosition);
  return MakeTo<Vector3>("LocalMoveTo", getter, setter, end, duration, &object);
}

// The camera component itself is the target, so the tween's life is tied to the component the
// lambdas point at.
std::shared_ptr<Tween> OrthoSizeTo(Camera& camera, float end, double duration) {
  Camera* c = &camera;
  return MakeTo<float>(
      "OrthoSizeTo", [c] { return c->orthographicSize; }, [c](float v) { c->orthographicSize = v; }, end, duration,
      c);
}

std::shared_ptr<Tween> ColorTo(TextLabel& label, Color end, double duration) {
  TextLabel* l = &label;
  return MakeTo<Color>(
      "ColorTo", [l] { return l->color; }, [l](Color c) { l->color = c; }, end, duration, l);
}

std::shared_ptr<Tween> FloatTo(MaterialHandle material, std::string property, float end, double duration,
                               const Object* target) {
  if (material == nullptr) throw core::ArgumentNullException("A material tween needs a material.");
  // Taken before the handle is moved into the setter. The getter can use the bare pointer because
  // the setter, stored in the same channel, owns the handle for as long as the getter exists.
  Material* m = material.get();
  auto getter = [m, property] { return m->GetFloat(property); };
  // `property` is copied into both lambdas, not moved, because the journal name below still needs
  // it.
  auto setter = [material = std::move(material), property](float v) { material->SetFloat(property, v); };
  return MakeTo<float>("FloatTo " + property, std::move(getter), std::move(setter), end, duration, target);
}

// The punch is applied to the local position, so it is measured along the parent's axes and the
// object still follows a moving parent.
std::shared_ptr<Tween> PunchPosition(GameObject& object, Vector3 punch, double duration, int vibrato,
                                     float elasticity, bool snapping) {
  const auto [getter, setter] = FieldAccess(object, &Transform::localPosition);
  return Punch("PunchPosition", getter, setter, punch, duration, vibrato, elasticity, snapping, &object);
}

std::shared_ptr<Tween> PunchScale(GameObject& object, Vector3 punch, double duration, int vibrato, float elasticity,
                                  bool snapping) {
  const auto [getter, setter] = FieldAccess(object, &Transform::localScale);
  return Punch("PunchScale", getter, setter, punch, duration, vibrato, elasticity, snapping, &object);
}

std::shared_ptr<Sequence> NewSequence() { return Sequence::Make(); }

}  // namespace bc::engine::tween
