/*
 * Scales area visuals from their size value as they activate, after a hook that lets a subclass
 * act first.
 */
#include "battle/views/area_views.h"

#include "battle/views/view_math.h"
#include "sim/areas/aoe_model.h"

namespace bc::battle {

// A size of 1.5 gives the scale (3, 3, 0).
void SetAreaScale(engine::GameObject& object, float size) { object.transform().localScale = {2 * size, 2 * size, 0}; }

void AreaScaleView::OnActivate(const fw::Frame& frame) {
  BaseEntityViewComponent::OnActivate(frame);
  BeforeSizing();
  if (const auto* area = frame.TryGet<sim::AOEModel>(entityRef())) SetAreaScale(gameObject(), ToFloat(area->Scale));
}

void AOE_000001_View::BeforeSizing() {
  if (engine::Animator* opening = animator.Get()) opening->SetTrigger(kOpeningTrigger);
}

}  // namespace bc::battle
