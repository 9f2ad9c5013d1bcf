/*
 * Turns a shot order into a projectile through a replaceable set of rules, and supplies the row
 * damage and muzzle position that callers need for an order. The installed rules are shared by the
 * whole process, with a built-in default when none are set.
 */
#include "sim/enemies/kinds/enemy_shot.h"

#include "data/tables/rows/battle_object_rows.h"
#include "data/tables/table_loader.h"
#include "platform/core/statics.h"
#include "platform/sim_framework/physics2d/transform2d.h"
#include "sim/enemies/enemy_model.h"
#include "sim/projectiles/projectile_comp.h"
#include "sim/state/asset_getter.h"
#include "sim/state/tools.h"

namespace bc::sim::kinds {
namespace {

// A function-local static is built on first use, so it does not depend on the initialisation order
// of other globals.
std::shared_ptr<EnemyShotRules>& Installed() {
  static std::shared_ptr<EnemyShotRules> rules;
  return rules;
}

const core::StaticReset kReset{"sim.EnemyShotRules", [] { Installed().reset(); }};

}  // namespace

// The reference does not keep the rules alive; a later Install may destroy the object behind it.
EnemyShotRules& EnemyShotRules::Current() {
  static EnemyShotRules defaults;
  auto& rules = Installed();
  return rules ? *rules : defaults;
}

EntityRef EnemyShotRules::SpawnEnemyShot(fw::Frame& f, const EnemyShotOrder& order) {
  const auto row = data::TableLoader::GetTable<data::ProjectileTable>(order.RowId);
  const auto* prototype = AssetGetter::GetProjectileEntityPrototype(f, order.RowId);
  if (row == nullptr || prototype == nullptr) return EntityRef::None();
  ProjectileInfo info = ProjectileFrame::GetProjectileInfo(f, *row, EUnitType::Enemy, order.Attacker, order.Departure,
                                                           order.Destination, order.Target, order.IsSpawnEffect);
  // Set after GetProjectileInfo so that the order's damage replaces whatever was filled in there.
  info.Damage = order.Damage;
  return ProjectileFrame::SpawnProjectile(f, *prototype, info);
}

// Installing null brings the default rules back.
void EnemyShotRules::Install(std::shared_ptr<EnemyShotRules> rules) { Installed() = std::move(rules); }

std::optional<FP> EnemyShot::RowDamage(std::int32_t rowId) {
  const auto row = data::TableLoader::GetTable<data::ProjectileTable>(rowId);
  // An empty result tells a missing row apart from a row whose damage is zero.
  if (row == nullptr) return std::nullopt;
  return Tools::ConvertToFP(row->Damage);
}

FPVector2 EnemyShot::ShotPosition(fw::Frame& f, EntityRef enemy) {
  const auto* t = f.TryGet<fw::Transform2D>(enemy);
  const auto* m = f.TryGet<EnemyModel>(enemy);
  // Without a transform the origin is used. An enemy at (2, 3) with EnemyShotPos (0, 1) shoots
  // from (2, 4).
  const FPVector2 at = t != nullptr ? t->Position : FPVector2::Zero();
  return m != nullptr ? at + m->EnemyShotPos : at;
}

}  // namespace bc::sim::kinds
