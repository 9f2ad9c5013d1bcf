#include "battle/scene/character_figure.h"

#include "platform/engine/tween/object_target.h"

namespace bc::battle {

namespace {

template <typename T>
engine::ObjectRef<T> ComponentAtPath(engine::GameObject& from, std::string_view path) {
  engine::GameObject* at = engine::tween::FindByPath(from, path);
  return engine::ObjectRef<T>(at != nullptr ? at->GetComponent<T>() : nullptr);
}

}  // namespace

void CharacterFigure::Awake() {
  if (!animator) animator = ComponentAtPath<engine::Animator>(gameObject(), animatorPath);
  if (!weapon) weapon = ComponentAtPath<engine::SpriteRenderer>(gameObject(), weaponPath);
}

void CharacterFigure::OnEnable() {
  // Neither while being copied from its template into the pool, nor when
  // a put-away under a hidden view wakes it on its way to the pool's parent.
  if (Pool == nullptr || inPool) return;
  OnTaken();
}

void CharacterFigure::PlayFromStart(const std::string& state) {
  // A figure reused from the pool has played it before.
  if (engine::Animator* played = animator.Get()) played->Play(state, -1, 0);
}

void CharacterFigure::SetWeaponSprite(const data::WeaponTable& row) {
  if (engine::SpriteRenderer* renderer = weapon.Get()) renderer->sprite = row.GetHideSprite();
}

void CharacterFigure::CopyFigureInto(CharacterFigure& copy) const {
  copy.animator = animator;
  copy.weapon = weapon;
  copy.animatorPath = animatorPath;
  copy.weaponPath = weaponPath;
}

void CharacterFigure::RemapReferences(const engine::CloneMap& map) {
  animator = engine::ObjectRef<engine::Animator>(map.Map(animator.Get()));
  weapon = engine::ObjectRef<engine::SpriteRenderer>(map.Map(weapon.Get()));
}

void CharacterFigure::ReadFigureFields(const core::Json& fields) {
  core::ReadField(fields, "animator", animatorPath);
  core::ReadField(fields, "weapon", weaponPath);
}

}  // namespace bc::battle
