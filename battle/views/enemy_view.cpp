/*
 * Turns simulation events into what the player sees of one enemy. OnInitialize subscribes the
 * handlers once, and OnActivate resets what an earlier enemy may have left on the reused view
 * object. Each handler first compares the event's entity with its own, then drives the animator,
 * the sprite or a pooled effect. Health is read from the verified frame rather than from the
 * event, while the preview line prefers the predicted frame. Pooled objects are held in objStun
 * and objProjectilePath and go back through PutAway.
 */
#include "battle/views/enemy_view.h"

#include "battle/effects/damage_font.h"
#include "battle/effects/ps_object_pool_manager.h"
#include "battle/scene/game_scene.h"
#include "battle/ui/main_ui.h"
#include "battle/views/view_math.h"
#include "data/tables/column_enums.h"
#include "platform/sim_framework/physics2d/physics2d.h"
#include "sim/enemies/enemy_model.h"
#include "sim/enemies/enemy_model_ops.h"

namespace bc::battle {
namespace {

constexpr engine::Vector3 kWorldUp{0, 1, 0};
// Where the stun mark sits over the enemy's origin.
constexpr engine::Vector3 kStunOffset{0, 0.5f, 0};

// Spawns a pooled effect without rotation; the result is null when there is no pool manager, so
// callers must check it.
PSObject* Spawn(std::string_view key, engine::GameObject* parent, const engine::Vector3& position) {
  PSObjectPoolManager* pools = PSObjectPoolManager::instance();
  if (pools == nullptr) return nullptr;
  return pools->SpawnObject(key, position, engine::Quaternion::identity(), parent, 0, true);
}

}  // namespace

void EnemyView::OnInitialize() {
  // The base binds the template's references of the view object.
  BaseEntityViewComponent::OnInitialize();
  // A waiting view object hears these too; each handler checks the entity.
  constexpr bool kAlsoWhileInactive = false;
  Subscribe(&EnemyView::EnemyTakeDamage, kAlsoWhileInactive);
  Subscribe(&EnemyView::SetStatusStun, kAlsoWhileInactive);
  Subscribe(&EnemyView::EnemyHit, kAlsoWhileInactive);
  Subscribe(&EnemyView::EnemyDeath, kAlsoWhileInactive);
  Subscribe(&EnemyView::EnemyProjectilePathOn, kAlsoWhileInactive);
  Subscribe(&EnemyView::EnemyProjectilePathOff, kAlsoWhileInactive);
  // Calling through a pointer to a virtual member reaches the derived override, so kinds that
  // replace this handler need no subscription of their own.
  Subscribe(&EnemyView::EnemySkillRangeOn, kAlsoWhileInactive);
  Subscribe(&EnemyView::EnemySkillRangeOff, kAlsoWhileInactive);
  Subscribe(&EnemyView::EnemyHeal, kAlsoWhileInactive);
  Subscribe(&EnemyView::EnemyAttack, kAlsoWhileInactive);
  Subscribe(&EnemyView::EnemyAttackEnd, kAlsoWhileInactive);
  Subscribe(&EnemyView::EnemyCasting, kAlsoWhileInactive);
  Subscribe(&EnemyView::EnemySetTargetDirection, kAlsoWhileInactive);
  Subscribe(&EnemyView::BossTeleport, kAlsoWhileInactive);
}

void EnemyView::OnActivate(const fw::Frame& frame) {
  BaseEntityViewComponent::OnActivate(frame);
  // A kind may swap its body (and animator) between uses of the object.
  anim = engine::ObjectRef<engine::Animator>(gameObject().GetComponentInChildren<engine::Animator>(true));
  // Hidden before RefreshHealth, which only ever switches the group on: a slider shown for the
  // previous enemy would otherwise stay visible on an unhurt one.
  if (objHpSliderGroup) objHpSliderGroup->SetActive(false);
  RefreshHealth();
  PutAway(objStun);
  // The view object may come back for another enemy: a preview line its
  // last enemy left out (under this object) would show again.
  PutAway(objProjectilePath);
}

void EnemyView::OnDeactivate() { BaseEntityViewComponent::OnDeactivate(); }

void EnemyView::SetSpriteOrder(std::int32_t order) {
  if (monsterBodySprite) monsterBodySprite->sortingOrder = order;
}

// Clears the caller's reference as well, so a second call does nothing and the view can't return
// an object that the pool has since handed to someone else.
void EnemyView::PutAway(engine::ObjectRef<PSObject>& pooled) {
  if (pooled) pooled->Return();
  pooled = {};
}

void EnemyView::RefreshHealth() {
  // Only the verified frame is used, so the bars don't follow predicted health that may be rolled
  // back.
  const fw::Frame* frame = VerifiedFrame();
  if (frame == nullptr) return;
  const auto* model = frame->TryGet<sim::EnemyModel>(entityRef());
  if (model == nullptr) return;
  // The maximum-health stat only reads the model; the frame is not written.
  const fw::FP max = sim::EnemyModelOps::GetTotalEnemyStat(const_cast<fw::Frame&>(*frame), *model,
                                                           sim::ETotalStat::MaxHealth);
  const float current = ToFloat(model->CurHealth);
  const float maximum = ToFloat(max);
  // An enemy never hurt keeps its slider hidden.
  if (objHpSliderGroup && model->CurHealth < max) objHpSliderGroup->SetActive(true);
  // The fill is a share of the maximum: 30 of 120 health gives 0.25. A maximum of zero leaves the
  // fill unchanged instead of dividing by it.
  if (hpSlider && maximum > 0) hpSlider->set_fillAmount(current / maximum);
  if (model->MEnemyClass == static_cast<std::uint8_t>(data::EEnemyClass::Boss)) {
    GameScene* scene = GameScene::Instance();
    // The HUD bar is updated only if the scene and its MainUI exist; the entity goes along to say
    // which boss the values belong to.
    if (MainUI* hud = scene != nullptr ? scene->Get<MainUI>() : nullptr) hud->SetBossHpBar(entityRef(), current, maximum);
  }
}

// The number is a child of the slider group, so without that group nothing is spawned.
void EnemyView::SpawnFloatingNumber(bool heal, float amount, bool critical) {
  if (!objHpSliderGroup) return;
  PSObjectPoolManager* pools = PSObjectPoolManager::instance();
  if (pools == nullptr) return;
  auto* font = pools->SpawnObject<DamageFont>("DamageFont", objHpSliderGroup->position(),
                                              engine::Quaternion::identity(), objHpSliderGroup.Get(), 0, true);
  if (font == nullptr) return;
  // Puts the number exactly on the group's origin, whatever local offset the spawn left.
  font->gameObject().transform().localPosition = {};
  if (heal) {
    // Heal amounts lose their fraction, so 12.7 shows as 12; damage is passed on as a float.
    font->SetText_Heal(static_cast<int>(amount));
  } else {
    font->SetText(amount, false, critical);
  }
}

void EnemyView::EnemyTakeDamage(const fw::Frame&, const sim::EventEnemyTakeDamage& event) {
  if (!IsOwn(event.DamagedEntityRef)) return;
  // Refreshed first, because a first hit switches on the slider group that the number is about to
  // be parented to.
  RefreshHealth();
  SpawnFloatingNumber(false, ToFloat(event.Damage), event.IsCritical);
}

void EnemyView::SetStatusStun(const fw::Frame&, const sim::EventSetStatus_Stun& event) {
  if (!IsOwn(event.TargetEntityRef)) return;
  if (!event.IsActivate) {
    PutAway(objStun);
    return;
  }
  // A repeated stun keeps the mark already shown; a second spawn would overwrite the only
  // reference to the first, which could then not be put away.
  if (objStun) return;
  PSObject* mark = Spawn("FX_Status_Stun", &gameObject(), gameObject().position());
  if (mark == nullptr) return;
  mark->gameObject().transform().localPosition = kStunOffset;
  objStun = engine::ObjectRef<PSObject>(mark);
}

void EnemyView::EnemyHit(const fw::Frame&, const sim::EventEnemyHit& event) {
  if (!IsOwn(event.EnemyRef) || !monsterBodySprite) return;
  // Shared materials: the flash swaps which material the body draws with
  // and leaves both materials as they are.
  monsterBodySprite->set_sharedMaterial(damageEffectMaterial);
  // The callback captures copies of the body reference and the material, not the view, and checks
  // the body again because it may be gone when the delay ends.
  Invoke(kHitFlashSeconds, [body = monsterBodySprite, material = defaultMaterial]() {
    if (body) body->set_sharedMaterial(material);
  });
}

void EnemyView::EnemyDeath(const fw::Frame&, const sim::EventEnemyDeath& event) {
  if (!IsOwn(event.EnemyRef)) return;
  if (anim) anim->SetTrigger("DoDeath");
  // The stun mark is a separate pooled object, so it is returned here rather than left over the
  // dying body.
  PutAway(objStun);
}

PSObject* EnemyView::SpawnPathLine(const fw::Frame& frame, fw::FPVector2 direction, engine::GameObject* parent,
                                   const engine::Vector3& position) {
  PSObject* line = Spawn("ProjectilePath", parent, position);
  if (line == nullptr) return nullptr;
  engine::GameObject& object = line->gameObject();
  // Position and rotation are set in world space after the spawn, so a parent's own turn doesn't
  // bend the line away from the aim.
  object.set_position(position);
  object.set_rotation(engine::Quaternion::FromToRotation(kWorldUp, ToVector3(direction)));

  const fw::FPVector2 origin = ToFPVector2(object.position());
  // The probe starts at the line's own position and tests only the "Wall" layer, so other bodies
  // in the way don't shorten the line.
  const auto hit = fw::Physics2D::Raycast(frame, origin, direction, fw::FP(static_cast<int>(kPathProbeLength)),
                                          fw::Physics2D::GetMask(frame, {"Wall"}), fw::QueryKinds2D::All);
  if (!hit) return line;
  auto* sprite = object.GetComponentInChildren<engine::SpriteRenderer>(true);
  const float scaleY = object.transform().localScale.y;
  // The sprite's size is multiplied by the object's scale when drawn, so the distance is divided
  // by it first: a wall 6 units away with a y scale of 2 needs a size of 3. A zero scale skips the
  // resize.
  if (sprite != nullptr && scaleY != 0) sprite->size = {kPathWidth, ToFloat(hit->Distance) / scaleY};
  return line;
}

void EnemyView::EnemyProjectilePathOn(const fw::Frame& frame, const sim::EventEnemyProjectilePathOn& event) {
  if (!IsOwn(event.EnemyRef)) return;
  // The old line goes back first, so a second "on" event without an "off" between them replaces
  // the line instead of losing track of it.
  PutAway(objProjectilePath);
  const fw::Frame* predicted = PredictedFrame();
  PSObject* line = SpawnPathLine(predicted != nullptr ? *predicted : frame, event.TargetVec, &gameObject(),
                                 gameObject().position());
  // A failed spawn stores an empty reference, which PutAway accepts.
  objProjectilePath = engine::ObjectRef<PSObject>(line);
}

void EnemyView::EnemyProjectilePathOff(const fw::Frame&, const sim::EventEnemyProjectilePathOff& event) {
  if (!IsOwn(event.EnemyRef)) return;
  PutAway(objProjectilePath);
}

// The plain enemy shows no skill range; kinds that have one override this pair.
void EnemyView::EnemySkillRangeOn(const fw::Frame&, const sim::EventEnemySkillRangeOn&) {}
void EnemyView::EnemySkillRangeOff(const fw::Frame&, const sim::EventEnemySkillRangeOff&) {}

void EnemyView::EnemyHeal(const fw::Frame&, const sim::EventEnemyHeal& event) {
  if (!IsOwn(event.HealEntityRef)) return;
  SpawnFloatingNumber(true, ToFloat(event.HealAmount), false);
}

void EnemyView::EnemyAttack(const fw::Frame&, const sim::EventEnemyAttack& event) {
  if (IsOwn(event.EnemyRef) && anim) anim->SetTrigger("DoAttack");
}

void EnemyView::EnemyAttackEnd(const fw::Frame&, const sim::EventEnemyAttackEnd& event) {
  if (IsOwn(event.EnemyRef) && anim) anim->SetTrigger("DoAttackEnd");
}

void EnemyView::EnemyCasting(const fw::Frame&, const sim::EventEnemyCasting& event) {
  // A bool rather than a trigger: the pose holds until an event with IsActivate false ends it.
  if (IsOwn(event.EnemyRef) && anim) anim->SetBool("IsAttackIdle", event.IsActivate);
}

void EnemyView::EnemySetTargetDirection(const fw::Frame&, const sim::EventEnemySetTargetDirection& event) {
  // Flipped only for a target to the right; a direction straight up or down has X zero and clears
  // the flip.
  if (IsOwn(event.EnemyRef) && monsterBodySprite) monsterBodySprite->flipX = event.TargetDirection.X > fw::FP::_0;
}

void EnemyView::BossTeleport(const fw::Frame&, const sim::EventBossTeleport& event) {
  // IsActive means the teleport is under way, hence the negation: the trail is hidden during it
  // and shown again afterwards.
  if (IsOwn(event.EnemyRef) && objTrailEffect) objTrailEffect->SetActive(!event.IsActive);
}

}  // namespace bc::battle
