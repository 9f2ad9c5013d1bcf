/*
 * Turns simulation events into pooled visual effects and sounds. EnRollEvent subscribes a handler
 * per event type; a handler finds its spot, either an entity's view object or a point carried by
 * the event, and spawns there through SpawnEffect. Many effects get a timed return to their pool
 * at once, some are left without one, and the chain lightning bolt returns when its move ends. A
 * missing view, pool manager, table row or sound manager makes a handler skip work.
 */
#include "battle/effects/effect_controller.h"

#include <cmath>
#include <numbers>
#include <string>

#include "battle/effects/ps_object_pool_manager.h"
#include "battle/scene/fixed_point_conversion.h"
#include "battle/scene/game_scene.h"
#include "battle/scene/sound_controller.h"
#include "data/tables/record_enums.h"
#include "data/tables/rows/enemy_rows.h"
#include "data/tables/rows/weapon_rows.h"
#include "data/tables/table_loader.h"
#include "platform/engine/log_console.h"
#include "platform/engine/scene/prefab.h"
#include "platform/engine/tween/tweens.h"
#include "platform/sim_runner/session_events.h"
#include "shell/Manager/sound_manager.h"

namespace bc::battle {

namespace {

constexpr std::string_view kSummonFlash = "FX_SummonEffect";
constexpr std::string_view kEnemyAppearSound = "ingame_enemy_appear";
constexpr std::string_view kChainBolt = "FX_ChainLightning";
constexpr std::string_view kChainHit = "FX_ChainLightning_Hit";
constexpr std::string_view kChainSound = "ingame_tovik_elec_chain";
constexpr std::string_view kElecHitSounds = "ingame_tovik_elec_hit_01,ingame_tovik_elec_hit_02";

// The view object of an entity, or none.
engine::GameObject* ViewOf(fw::EntityRef entity) {
  // Without a running scene no entity has a view, so callers handle both cases with one null
  // check.
  const GameScene* scene = GameScene::Instance();
  return scene != nullptr ? scene->GetView(entity) : nullptr;
}

engine::Vector3 OnField(const fw::FPVector2& point) { return {ToFloat(point.X), ToFloat(point.Y), 0}; }

void PlaySound(std::string_view clip) {
  if (shell::SoundManager* sound = BattleSoundManager()) sound->PlayEffect(clip);
}

// Spawns at the entity's view and gives the effect back after `seconds`
// (kept out when negative); nothing without the view.
PSObject* SpawnAtView(fw::EntityRef entity, std::string_view key, double seconds, float scale = 0) {
  engine::GameObject* view = ViewOf(entity);
  if (view == nullptr) return nullptr;
  PSObject* effect = SpawnEffect(key, view->position(), scale);
  // Zero still schedules a return; only a negative value holds it back.
  if (effect != nullptr && seconds >= 0) effect->ReturnDelay(seconds);
  return effect;
}

constexpr double kKeptOut = -1;

// One row per projectile id with an impact. ProjectileHitEffect stops at the first match, so a
// second row for the same id would have no effect.
struct ProjectileImpact {
  std::int32_t projectileId;
  std::string_view effect;
  std::string_view sound;  // empty: none
};

// The keys are spelled as the effect data names them.
constexpr ProjectileImpact kProjectileImpacts[] = {
    {1, "FX_RangeOni_FireProjecilte_Hit", {}},
    {2, "FX_HomingOni_HomingProjecilte_Hit", {}},
    {3, "FX_PoisonOni_PoisonProjectile_End", {}},
    {4, "FX_FireBall_Hit", "ingame_tovik_fire_fireball_hit"},
    {7, "FX_Meteor_Hit", "ingame_tovik_fire_meteor_hit"},
};

// The hit sound of a weapon kind; empty for Elec (a random pick) and for
// kinds without one.
std::string_view HitSoundOf(data::EWeaponType type) {
  using data::EWeaponType;
  switch (type) {
    case EWeaponType::Plum: return "ingame_tovik_plum_hit";
    case EWeaponType::Ocean: return "ingame_tovik_ocean_hit";
    case EWeaponType::Fire: return "ingame_tovik_fire_hit";
    case EWeaponType::Oni: return "ingame_tovik_oni_hit";
    case EWeaponType::Fan: return "ingame_tovik_fan_hit";
    case EWeaponType::Brush: return "ingame_tovik_brush_hit";
    case EWeaponType::Wood: return "ingame_tovik_wood_hit";
    default: return {};
  }
}

}  // namespace

// A scale of 0 is not a size but asks for the template's own. The result is null without a pool
// manager or when the pool yields no instance, so callers check before use.
PSObject* SpawnEffect(std::string_view key, const engine::Vector3& position, float scale,
                      const engine::Quaternion& rotation) {
  PSObjectPoolManager* pools = PSObjectPoolManager::instance();
  if (pools == nullptr) return nullptr;
  PSObject* effect = pools->SpawnObject(key, position, rotation, nullptr, scale, true);
  // A pooled instance keeps the size its last spawn gave it (a summon flash
  // after an enemy's scaled one); an unscaled effect starts from its template.
  const PSObjectPool* pool = effect != nullptr && scale == 0 ? pools->GetPool(key) : nullptr;
  if (pool != nullptr && pool->Template() != nullptr) {
    const engine::Vector3 authored = pool->Template()->transform().localScale;
    // The template's x and y are kept while z becomes 1: an authored scale of 2, 3, 5 is applied
    // as 2, 3, 1.
    effect->gameObject().transform().localScale = {authored.x, authored.y, 1};
  }
  return effect;
}

// The event type is deduced from the handler's parameter, so the signature alone decides which
// event a handler receives. The frame is dropped: handlers work from the event.
template <typename E>
void EffectController::Handle(void (EffectController::*handler)(const E&)) {
  fw::SessionEvents::Subscribe<E>(*this, [this, handler](const fw::Frame&, const E& event) { (this->*handler)(event); });
}

void EffectController::EnRollEvent() {
  BaseView::EnRollEvent();
  Handle(&EffectController::MinionSpawned);
  Handle(&EffectController::EnemyHitWeaponAttack);
  Handle(&EffectController::EnemySpawned);
  Handle(&EffectController::EnemyExecution);
  Handle(&EffectController::CharacterGetMana);
  Handle(&EffectController::CharacterDeath);
  Handle(&EffectController::EnemyDeath);
  Handle(&EffectController::EnemyStatUp);
  Handle(&EffectController::SpawnChainLightningEffect);
  Handle(&EffectController::SpawnElecDotEffect);
  Handle(&EffectController::ProjectileHitEffect);
  Handle(&EffectController::ProjectileSpawnEffect);
  Handle(&EffectController::EnemyBuffE12);
  Handle(&EffectController::EnemyAttackEffect);
  Handle(&EffectController::SpawnSummonEffect);
  Handle(&EffectController::SpawnCriticalWaveEffect);
}

void EffectController::MinionSpawned(const sim::EventMinionSpawned& event) {
  // An event scale of 0 makes the product 0, which SpawnEffect reads as the template's size.
  SpawnAtView(event.Entity, kSummonFlash, kSpawnFlashSeconds, ToFloat(event.Scale) * kSpawnFlashScale);
}

void EffectController::EnemyHitWeaponAttack(const sim::EventEnemyHitWeaponAttack& event) {
  engine::GameObject* view = ViewOf(event.DamagedEntityRef);
  if (view == nullptr) return;
  const auto weapon = data::TableLoader::GetTable<data::WeaponTable>(event.WeaponId);
  if (weapon == nullptr) return;
  PSObject* effect = SpawnEffect(weapon->AttackEffect, view->position());
  // Played before the effect is tested, so the sound does not depend on the spawn.
  PlayHitEffectSfx(event.WeaponId);
  if (effect == nullptr) {
    engine::LogConsole::LogError("공격 이펙트 이름이 다름");
    return;
  }
  effect->ReturnDelay(kHitSeconds);
}

void EffectController::PlayHitEffectSfx(std::int32_t weaponId) {
  // The low byte of the id is the weapon kind, so ids 3 and 259 sound alike: 259 & 0xFF is 3. The
  // table lookup in EnemyHitWeaponAttack uses the whole id.
  const auto type = static_cast<data::EWeaponType>(weaponId & 0xFF);
  if (type == data::EWeaponType::Elec) {
    if (shell::SoundManager* sound = BattleSoundManager()) sound->PlayRandomEffect(kElecHitSounds);
    return;
  }
  const std::string_view clip = HitSoundOf(type);
  if (!clip.empty()) PlaySound(clip);
}

void EffectController::EnemySpawned(const sim::EventEnemySpawned& event) {
  // Tested here as well because a null from SpawnAtView can also mean a failed spawn; the sound
  // depends on the view alone.
  if (ViewOf(event.EnemyRef) == nullptr) return;
  SpawnAtView(event.EnemyRef, kSummonFlash, kSpawnFlashSeconds, ToFloat(event.EnemyScale) * kSpawnFlashScale);
  PlaySound(kEnemyAppearSound);
}

void EffectController::EnemyExecution(const sim::EventEnemyExecution& event) {
  SpawnAtView(event.ExecutionEntityRef, "FX_ExecutionEffect", kSpawnFlashSeconds);
}

void EffectController::CharacterGetMana(const sim::EventCharacterGetMana& event) {
  SpawnAtView(event.CharacterEntityRef, "FX_Ch_ManaGet", kManaSeconds);
}

// A hero's death has its own figure (the character views); no burst here.
void EffectController::CharacterDeath(const sim::EventCharacterDeath&) {}

void EffectController::EnemyDeath(const sim::EventEnemyDeath& event) {
  engine::GameObject* view = ViewOf(event.EnemyRef);
  if (view == nullptr) return;
  // The burst points where the blow went: the plane turn from up to the
  // attack's direction, its z angle alone (the billboard sets x).
  const engine::Vector3 direction{ToFloat(event.AttackDirection.X), ToFloat(event.AttackDirection.Y), 0};
  // For a blow to the right, (1, 0), the turn from up is a quarter clockwise, so a burst drawn
  // pointing up points right.
  const float z = engine::Quaternion::FromToRotation({0, 1, 0}, direction).eulerAngles().z;
  PSObject* burst = SpawnEffect("FX_EnemyDeath", view->position(), 0, engine::Quaternion::Euler(0, 0, z));
  if (burst != nullptr) burst->ReturnDelay(kHitSeconds);
}

void EffectController::EnemyStatUp(const sim::EventEnemyStatUp& event) {
  if (ViewOf(event.EnemyRef) == nullptr) return;
  SpawnAtView(event.EnemyRef, "Fx_Boss_StatUp", kKeptOut);
  PlaySound("ingame_enemy_buff");
}

// Sends a bolt from StartPos to NextPos in ChainTime. It gets no ReturnDelay: the end of the move
// calls ReturnChainLightningEffect, which puts it back.
void EffectController::SpawnChainLightningEffect(const sim::EventSpawnChainLightningEffect& event) {
  PSObject* bolt = SpawnEffect(kChainBolt, OnField(event.StartPos));
  if (bolt == nullptr) return;
  engine::GameObject& object = bolt->gameObject();
  const engine::Vector3 end = OnField(event.NextPos);
  const engine::Vector3 from = object.position();
  // The y difference goes first: a bolt from (0, 0) to (0, 2) gives atan2(2, 0), which is 90
  // degrees, and one to (2, 2) gives 45.
  const auto degrees = static_cast<float>(std::atan2(end.y - from.y, end.x - from.x) * 180.0 / std::numbers::pi);
  object.set_rotation(engine::Quaternion::Euler(0, 0, degrees));
  auto move = engine::tween::MoveTo(object, end, ToFloat(event.ChainTime));
  move->SetEase(engine::tween::Ease::Linear);
  // Both are held as references and resolved when the move ends, because either may be gone by
  // then; in that case nothing happens.
  move->OnComplete([self = engine::ObjectRef<EffectController>(this), bolt = engine::ObjectRef<PSObject>(bolt)] {
    EffectController* director = self.Get();
    PSObject* arrived = bolt.Get();
    if (director != nullptr && arrived != nullptr) director->ReturnChainLightningEffect(*arrived);
  });
}

void EffectController::ReturnChainLightningEffect(PSObject& bolt) {
  // The hit takes the bolt's position, so it is spawned before Return frees the bolt for another
  // spawn.
  if (PSObject* hit = SpawnEffect(kChainHit, bolt.gameObject().position())) hit->ReturnDelay(kHitSeconds);
  PlaySound(kChainSound);
  bolt.Return();
}

void EffectController::SpawnElecDotEffect(const sim::EventSpawnElecDotEffect& event) {
  SpawnAtView(event.TargetEntityRef, kChainHit, kHitSeconds);
}

void EffectController::ProjectileHitEffect(const sim::EventProjectileHit& event) {
  // Effect and sound are independent: id 4 plays its sound even if no effect spawns, id 1 has no
  // sound, and id 5 matches no row and does nothing.
  for (const ProjectileImpact& impact : kProjectileImpacts) {
    if (impact.projectileId != event.TargetProjectile) continue;
    if (PSObject* effect = SpawnEffect(impact.effect, OnField(event.CurPos))) effect->ReturnDelay(kHitSeconds);
    if (!impact.sound.empty()) PlaySound(impact.sound);
    return;
  }
}

void EffectController::ProjectileSpawnEffect(const sim::EventProjectileSpawnEffect& event) {
  // The event carries a point, so no view is needed; with no scale given, the flash takes its
  // template's size and not that of an earlier summon.
  if (PSObject* flash = SpawnEffect(kSummonFlash, OnField(event.ProjectileSpawnPos))) {
    flash->ReturnDelay(kSpawnFlashSeconds);
  }
}

void EffectController::EnemyBuffE12(const sim::EventEnemyBuffE12& event) {
  SpawnAtView(event.EnemyRef, "Fx_FrustEye_Hit", kKeptOut);
}

void EffectController::EnemyAttackEffect(const sim::EventEnemyAttackEffect& event) {
  if (ViewOf(event.TargetEntity) == nullptr) return;
  const auto enemy = data::TableLoader::GetTable<data::EnemyTable>(event.Id);
  if (enemy == nullptr) return;
  SpawnAtView(event.TargetEntity, enemy->AttackEffectId, kKeptOut);
}

void EffectController::SpawnSummonEffect(const sim::EventSpawnSummonEffect& event) {
  if (PSObject* flash = SpawnEffect(kSummonFlash, OnField(event.SpawnPos))) flash->ReturnDelay(kSpawnFlashSeconds);
  PlaySound(kEnemyAppearSound);
}

void EffectController::SpawnCriticalWaveEffect(const sim::EventSpawnCriticalWaveEffect& event) {
  PSObject* wave = SpawnEffect("FX_CriticalWaveEffect", OnField(event.SpawnPos));
  if (wave == nullptr) return;
  const float diameter = 2 * ToFloat(event.Radius);
  // Replaces the template size SpawnEffect has just applied, so it must come after the spawn. A
  // Radius of 1.5 gives a scale of 3, the full width of the circle.
  wave->gameObject().transform().localScale = {diameter, diameter, 0};
  wave->ReturnDelay(kSpawnFlashSeconds);
}

void RegisterEffectControllerComponent() {
  // The factory ignores its JSON argument, so the component takes no settings from it.
  engine::PrefabComponents::Register(
      "EffectController", [](engine::GameObject& o, const core::Json&) { o.AddComponent<EffectController>(); });
}

}  // namespace bc::battle
