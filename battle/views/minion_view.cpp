/*
 * Plays a minion's "Move", "Idle" or "Die" state when the matching simulation event names its
 * entity. The three handlers share PlayIfOwn, which does the entity check.
 */
#include "battle/views/minion_view.h"

namespace bc::battle {

void MinionView::OnInitialize() {
  BaseEntityViewComponent::OnInitialize();
  // The false keeps events coming while the view is inactive.
  Subscribe(&MinionView::MinionMove, false);
  Subscribe(&MinionView::MinionIdle, false);
  Subscribe(&MinionView::MinionDeath, false);
}

void MinionView::MinionMove(const fw::Frame&, const sim::EventMinionMove& event) { PlayIfOwn(event.EnemyRef, "Move"); }
void MinionView::MinionIdle(const fw::Frame&, const sim::EventMinionIdle& event) { PlayIfOwn(event.EnemyRef, "Idle"); }
void MinionView::MinionDeath(const fw::Frame&, const sim::EventMinionDeath& event) { PlayIfOwn(event.EnemyRef, "Die"); }

void MinionView::PlayIfOwn(fw::EntityRef minion, const char* state) {
  if (minion != entityRef()) return;
  // A view whose template linked no animator ignores the event.
  if (engine::Animator* animator = anim.Get()) animator->Play(state);
}

}  // namespace bc::battle
