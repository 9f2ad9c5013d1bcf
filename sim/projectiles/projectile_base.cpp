/*
 * Leads from a projectile entity to the behaviour asset of its kind and runs that asset's hooks.
 * The ProjectileHooks section methods go through CallHook, which reads Idx from the entity's
 * ProjectileComp and asks GetProjectileAsset for the kind. MarkCloseToCharacter works on the
 * components alone.
 */
#include "sim/projectiles/projectile_base.h"

#include "platform/sim_framework/ecs/type_id.h"
#include "platform/sim_framework/physics2d/physics2d.h"
#include "sim/projectiles/projectile_comp.h"
#include "sim/state/asset_getter.h"
#include "sim/state/tools.h"

namespace bc::sim {
namespace {

// Hook is a pointer to a virtual member of ProjectileBase, so the call through it still reaches
// the kind's override. An id without a kind asset is passed over.
template <typename Hook>
void CallHook(fw::Frame& f, EntityRef projectile, Hook hook) {
  const auto* comp = f.TryGet<ProjectileComp>(projectile);
  if (comp == nullptr) return;
  if (const auto* asset = GetProjectileAsset(f, comp->MProjectileInfo.Idx)) (asset->*hook)(f, projectile);
}

}  // namespace

const ProjectileBase* GetProjectileAsset(const fw::Frame& f, std::int32_t idx) {
  // The cast gives nullptr both for a missing asset and for one that is not a ProjectileBase.
  return dynamic_cast<const ProjectileBase*>(AssetGetter::GetProjectileData(f, idx));
}

void ProjectileHooks::UpdateMoveSectionInit(fw::Frame& f, EntityRef projectile) {
  CallHook(f, projectile, &ProjectileBase::UpdateMoveSectionInit);
}

void ProjectileHooks::UpdateTimeOutSectionInit(fw::Frame& f, EntityRef projectile) {
  CallHook(f, projectile, &ProjectileBase::UpdateTimeOutSectionInit);
}

void ProjectileHooks::MarkCloseToCharacter(fw::Frame& f, FPVector2 centre, FP radius) {
  // A battle without projectiles has nothing to mark.
  if (f.GetSchema().ComponentSlot(fw::TypeSeq<ProjectileComp>()) < 0) return;
  for (const auto& hit : fw::Physics2D::OverlapCircle(f, centre, radius, Tools::GetMask(MaskType::BreakableProjectile))) {
    // The flag is only set here; projectiles outside the circle keep the value they had.
    if (auto* comp = f.TryGet<ProjectileComp>(hit.Entity)) comp->IsCloseToCharacter = true;
  }
}

}  // namespace bc::sim
