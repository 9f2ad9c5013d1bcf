/*
 * Keeps at most one pooled preview line per view. An on event first gives back the line already
 * shown and then spawns a new one, and an off event only gives it back.
 */
#include "battle/views/projectile_view.h"

#include "battle/views/enemy_view.h"

namespace bc::battle {

void ProjectileView::OnInitialize() {
  BaseEntityViewComponent::OnInitialize();
  Subscribe(&ProjectileView::ProjectileSelfPath, false);
  Subscribe(&ProjectileView::ProjectileSelfPathOff, false);
}

void ProjectileView::ProjectileSelfPath(const fw::Frame& frame, const sim::EventProjectileSelfPath& event) {
  if (event.ProjectileRef != entityRef()) return;
  PutAwayLine();
  // The predicted frame is preferred for tracing the line; the event's own frame serves when there
  // is none.
  const fw::Frame* predicted = PredictedFrame();
  PSObject* line = EnemyView::SpawnPathLine(predicted != nullptr ? *predicted : frame, event.TargetVec, &gameObject(),
                                            gameObject().position());
  objProjectilePath = engine::ObjectRef<PSObject>(line);
}

void ProjectileView::ProjectileSelfPathOff(const fw::Frame&, const sim::EventProjectileSelfPathOff& event) {
  if (event.ProjectileRef != entityRef()) return;
  PutAwayLine();
}

void ProjectileView::PutAwayLine() {
  if (PSObject* line = objProjectilePath.Get()) line->Return();
  // Cleared so that a second call returns nothing twice.
  objProjectilePath = {};
}

}  // namespace bc::battle
