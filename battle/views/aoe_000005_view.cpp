/*
 * Sizes the area's visual when it activates, plays one pooled effect for each activation event
 * naming this area and another on deactivation; both effects go through one helper that reuses the
 * size remembered from activation.
 */
#include "battle/views/aoe_000005_view.h"

#include "battle/effects/ps_object_pool_manager.h"
#include "battle/views/area_views.h"
#include "battle/views/view_math.h"
#include "sim/areas/aoe_model.h"

namespace bc::battle {

void AOE_000005_View::OnInitialize() {
  BaseEntityViewComponent::OnInitialize();
  Subscribe(&AOE_000005_View::AoeActivateEffect, false);
}

void AOE_000005_View::OnActivate(const fw::Frame& frame) {
  BaseEntityViewComponent::OnActivate(frame);
  const auto* area = frame.TryGet<sim::AOEModel>(entityRef());
  // Remembered for the effects spawned later, since OnDeactivate gets no frame to read the area
  // from.
  sized_ = area != nullptr;
  if (!sized_) return;
  aoeScale = ToFloat(area->ValueA);
  SetAreaScale(gameObject(), aoeScale);
}

void AOE_000005_View::OnDeactivate() {
  BaseEntityViewComponent::OnDeactivate();
  SpawnEffect(kDestroyEffect, kDestroySeconds);
}

void AOE_000005_View::AoeActivateEffect(const fw::Frame&, const sim::EventAoeActivateEffect& event) {
  // Subscribed views hear this event for other areas too, so those are dropped here.
  if (event.AoeRef != entityRef()) return;
  SpawnEffect(kFloorEffect, kFloorSeconds);
}

void AOE_000005_View::SpawnEffect(const char* key, double seconds) {
  PSObjectPoolManager* pools = PSObjectPoolManager::instance();
  if (pools == nullptr) return;
  PSObject* effect = pools->SpawnObject<PSObject>(key, gameObject().position(), kNoRotation, nullptr, 0, true);
  if (effect == nullptr) return;
  if (sized_) SetAreaScale(effect->gameObject(), aoeScale);
  effect->ReturnDelay(seconds);
}

}  // namespace bc::battle
