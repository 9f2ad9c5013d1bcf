#include "platform/engine/scene/game_object.h"

namespace bc::engine {

namespace {

// A zero parent scale leaves nothing to undo; keep the child's part at zero.
float Divided(float value, float scale) { return scale == 0 ? 0 : value / scale; }

Vector3 Divided(const Vector3& v, const Vector3& scale) {
  return {Divided(v.x, scale.x), Divided(v.y, scale.y), Divided(v.z, scale.z)};
}

Vector3 Multiplied(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

Vector3 Plus(const Vector3& a, const Vector3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }

Vector3 Minus(const Vector3& a, const Vector3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

}  // namespace

Vector3 GameObject::TransformPoint(const Vector3& local) const {
  const Transform& t = transform_;
  const Vector3 in_parent = Plus(t.localPosition, t.localRotation * Multiplied(local, t.localScale));
  return parent_ != nullptr ? parent_->TransformPoint(in_parent) : in_parent;
}

Vector3 GameObject::InverseTransformPoint(const Vector3& world) const {
  const Vector3 in_parent = parent_ != nullptr ? parent_->InverseTransformPoint(world) : world;
  const Transform& t = transform_;
  return Divided(t.localRotation.Inverse() * Minus(in_parent, t.localPosition), t.localScale);
}

Vector3 GameObject::position() const {
  return parent_ != nullptr ? parent_->TransformPoint(transform_.localPosition) : transform_.localPosition;
}

void GameObject::set_position(const Vector3& world) {
  transform_.localPosition = parent_ != nullptr ? parent_->InverseTransformPoint(world) : world;
}

Quaternion GameObject::rotation() const {
  return parent_ != nullptr ? parent_->rotation() * transform_.localRotation : transform_.localRotation;
}

void GameObject::set_rotation(const Quaternion& world) {
  transform_.localRotation = parent_ != nullptr ? parent_->rotation().Inverse() * world : world;
}

Vector3 GameObject::WorldScale() const {
  return parent_ != nullptr ? Multiplied(parent_->WorldScale(), transform_.localScale) : transform_.localScale;
}

void GameObject::KeepWorldPlacement(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
  set_position(position);
  set_rotation(rotation);
  transform_.localScale = parent_ != nullptr ? Divided(scale, parent_->WorldScale()) : scale;
}

}  // namespace bc::engine
