/*
 * Turns casting events into a notice and an animator flag, and lets that flag decide whether the
 * attack animation events, which name no enemy, reach this view's pose. The speed they restore is
 * whatever the last speed event stored.
 */
#include "battle/views/enemies/casting_enemy_view.h"

#include "battle/views/view_math.h"

namespace bc::battle {

namespace {
constexpr const char* kAttackIdle = "IsAttackIdle";
}  // namespace

void CastingEnemyView::OnInitialize() {
  EnemyView::OnInitialize();
  // Like the base's, these reach a waiting view too.
  Subscribe<sim::EventSetAnimSpeed>(&CastingEnemyView::SetAnimSpeed, false);
  Subscribe<sim::EventEnemyAttackAnim>(&CastingEnemyView::EnemyAttackAnim, false);
}

void CastingEnemyView::OnActivate(const fw::Frame& frame) {
  EnemyView::OnActivate(frame);
  if (objNotice) objNotice->SetActive(false);
}

void CastingEnemyView::EnemyCasting(const fw::Frame& /*frame*/, const sim::EventEnemyCasting& event) {
  if (!IsOwn(event.EnemyRef)) return;
  if (objNotice) objNotice->SetActive(event.IsActivate);
  if (anim) anim->SetBool(kAttackIdle, event.IsActivate);
}

void CastingEnemyView::SetAnimSpeed(const fw::Frame& /*frame*/, const sim::EventSetAnimSpeed& event) {
  animSpeed = ToFloat(event.AnimSpeed);
}

void CastingEnemyView::EnemyAttackAnim(const fw::Frame& /*frame*/, const sim::EventEnemyAttackAnim& event) {
  // The flag set by EnemyCasting is the filter here: a view that is not casting leaves its
  // animator speed untouched.
  if (!anim || !anim->GetBool(kAttackIdle)) return;
  anim->SetFloat("AnimSpeed", event.IsPlay ? animSpeed : 0.0f);
}

}  // namespace bc::battle
