/*
 * Changes how a hero's body looks by writing color, material and visibility to its lists of
 * sprites and trails. Empty entries in the lists are skipped. Two effects run over time: the
 * damage flash as a routine polled for its end, and the trail's delayed switch-off as a coroutine.
 */
#include "battle/views/weapon_character.h"

#include "platform/async/frame_waits.h"
#include "platform/async/timer_service.h"
#include "platform/engine/engine.h"
#include "battle/effects/remap_refs.h"

namespace bc::battle {

namespace {

constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};

double GameTime() {
  const engine::Engine* engine = engine::Engine::Current();
  return engine == nullptr ? 0 : engine->Time().Time();
}

}  // namespace

void WeaponCharacter::SetBodyColor(const engine::Color& color) {
  for (const auto& sprite : characterBodySpriteList) {
    if (sprite) sprite->color = color;
  }
}

engine::Routine WeaponCharacter::DamageEffect() {
  // Halves are timed from the flash's start, so frame lengths do not add up
  // into a longer flash.
  constexpr int kHalves = 4;
  return [this, started = GameTime(), half = 0]() mutable {
    // A loop, so that a long frame catches up on missed halves: red at 0, white at 1, red at 2 and
    // white at 3 half-lengths. The routine reports itself running until 4, and the last color set
    // is white.
    while (half < kHalves && GameTime() >= started + half * kFlashHalfSeconds) {
      SetBodyColor(half % 2 == 0 ? kRed : kWhite);
      ++half;
    }
    return half < kHalves || GameTime() < started + kHalves * kFlashHalfSeconds;
  };
}

// Resets the color only; the material changes in SetManaFullMaterial.
void WeaponCharacter::SetDefaultMaterial() { SetBodyColor(kWhite); }

void WeaponCharacter::SetManaFullMaterial(bool manaFull) {
  for (const auto& sprite : characterBodySpriteList) {
    if (sprite) sprite->set_material(manaFull ? manaFullMaterial : defaultMaterial);
  }
}

void WeaponCharacter::SetTrailActive(bool active) {
  for (const auto& trail : obj_TrailEffect) {
    if (trail) trail->SetActive(active);
  }
}

async::Task<void> WeaponCharacter::SetTrailEffect_DelayOff(float delayTime) {
  // The component may be destroyed during the wait, so it is reached through a checked reference
  // afterwards.
  const engine::ObjectRef<WeaponCharacter> self(this);
  co_await async::Delay(async::FromSeconds(delayTime), async::DelayType::DeltaTime);
  if (self) self->SetTrailActive(false);
}

void WeaponCharacter::SetGhostEffect(bool ghost) {
  // Whitened before it reappears, so no red from an unfinished flash shows.
  if (!ghost) SetDefaultMaterial();
  gameObject().SetActive(!ghost);
}

engine::Component& WeaponCharacter::CloneInto(engine::GameObject& target) const {
  auto& copy = target.AddComponent<WeaponCharacter>();
  copy.characterBodySpriteList = characterBodySpriteList;
  copy.defaultMaterial = defaultMaterial;
  copy.manaFullMaterial = manaFullMaterial;
  copy.obj_TrailEffect = obj_TrailEffect;
  return copy;
}

void WeaponCharacter::RemapReferences(const engine::CloneMap& map) {
  // Only sprites and trails belong to the cloned tree; the materials stay shared with the source.
  RemapAll(characterBodySpriteList, map);
  RemapAll(obj_TrailEffect, map);
}

}  // namespace bc::battle
