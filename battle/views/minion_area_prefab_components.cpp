/*
 * Registers the template readers for minion, projectile and area views. Each reader adds its view
 * to the object being built, and those with an animator field link it from the JSON.
 */
#include "battle/views/minion_area_prefab_components.h"

#include "battle/views/aoe_000005_view.h"
#include "battle/views/area_views.h"
#include "battle/views/minion_view.h"
#include "battle/views/projectile_view.h"
#include "platform/core/json.h"
#include "platform/engine/animation/animation_prefab_components.h"
#include "platform/engine/scene/prefab.h"

namespace bc::battle {

namespace {

using engine::GameObject;
using engine::PrefabComponents;

// Shared reader for area views. View must have an animator member and LinkField; the lambda
// captures nothing, as the type alone selects the view.
template <typename View>
void RegisterArea(const char* type) {
  PrefabComponents::Register(type, [](GameObject& o, const core::Json& j) {
    auto& view = o.AddComponent<View>();
    view.LinkField(j, "animator", view.animator);
  });
}

}  // namespace

void RegisterMinionAndAreaPrefabComponents() {
  // "MinionView" stands for the whole group, so the registrations below must stay together:
  // anything registered under this check is skipped once that name exists.
  if (PrefabComponents::IsRegistered("MinionView")) return;
  engine::RegisterAnimationPrefabComponents();
  PrefabComponents::Register("MinionView", [](GameObject& o, const core::Json& j) {
    auto& view = o.AddComponent<MinionView>();
    view.LinkField(j, "anim", view.anim);
  });
  PrefabComponents::Register("ProjectileView", [](GameObject& o, const core::Json&) { o.AddComponent<ProjectileView>(); });
  RegisterArea<AOE_000001_View>("AOE_000001_View");
  RegisterArea<AOE_000002_View>("AOE_000002_View");
  RegisterArea<AOE_000003_View>("AOE_000003_View");
  RegisterArea<AOE_000004_View>("AOE_000004_View");
  // This view links no animator here, so it doesn't go through RegisterArea.
  PrefabComponents::Register("AOE_000005_View", [](GameObject& o, const core::Json&) { o.AddComponent<AOE_000005_View>(); });
}

}  // namespace bc::battle
