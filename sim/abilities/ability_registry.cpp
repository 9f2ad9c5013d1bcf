/*
 * Binds ability names to factories in the asset store, so that an asset is created from its name
 * alone. RegisterStatAbilityTypes adds its own group first, and the remaining names follow one by
 * one through Register. Some names share a class and differ only in a constructor argument.
 */
#include <memory>

#include "sim/abilities/ability_kinds.h"
#include "sim/abilities/stat_abilities.h"

namespace bc::sim {
namespace {

// The arguments are captured by value, so the factory can run long after this call and builds each
// object with the same ones; the JSON is ignored.
template <typename T, typename... Args>
void Register(fw::AssetStore& store, const char* name, Args... args) {
  store.RegisterType(name, [=](const core::Json&) -> std::unique_ptr<fw::AssetObject> { return std::make_unique<T>(args...); });
}

}  // namespace

void RegisterAbilityAssetTypes(fw::AssetStore& store) {
  RegisterStatAbilityTypes(store);
  Register<CA_000027>(store, "CA_000027");
  // The flag is alsoPartner: CA_000029 heals the owner alone, CA_000030 the partner too.
  Register<HealOnInitAbility>(store, "CA_000029", false);
  Register<HealOnInitAbility>(store, "CA_000030", true);
  Register<CA_000031>(store, "CA_000031");
  Register<TargetTuningAbility>(store, "CA_000032", TargetTuningAbility::Tuning::AddToValueA);
  Register<TargetTuningAbility>(store, "CA_000033", TargetTuningAbility::Tuning::SetValueB);
  Register<CA_000035>(store, "CA_000035");
  Register<CA_000036>(store, "CA_000036");
  // CA_000038 and CA_000044 have no effect: every hook keeps the base.
  Register<PlayerSkillBase>(store, "CA_000038");
  Register<CA_000039>(store, "CA_000039");
  Register<CA_000040>(store, "CA_000040");
  Register<CA_000041>(store, "CA_000041");
  Register<CA_000042>(store, "CA_000042");
  Register<PlayerSkillBase>(store, "CA_000044");
  Register<CA_000045>(store, "CA_000045");
  Register<CA_000046>(store, "CA_000046");
  Register<CA_000048>(store, "CA_000048");
}

}  // namespace bc::sim
