/*
 * Keeps the one installed HeroShotRules and passes each hero shot to its Spawn.
 */
#include "sim/passives/fire_orb_shot.h"

#include "platform/core/statics.h"

namespace bc::sim {
namespace {

std::shared_ptr<HeroShotRules>& Installed() {
  static std::shared_ptr<HeroShotRules> rules;
  return rules;
}

const core::StaticReset kReset{"sim.HeroShotRules", [] { Installed().reset(); }};

}  // namespace

HeroShotRules& HeroShotRules::Current() {
  static HeroShotRules none;
  // While nothing is installed, or after a null pointer was installed, callers get the shared
  // default object, so the returned reference is valid in either case.
  auto& rules = Installed();
  return rules ? *rules : none;
}

void HeroShotRules::Install(std::shared_ptr<HeroShotRules> rules) { Installed() = std::move(rules); }

void SpawnHeroShot(fw::Frame& f, const fw::EntityPrototype& prototype, const data::ProjectileTable& row, const HeroShot& shot) {
  HeroShotRules::Current().Spawn(f, prototype, row, shot);
}

}  // namespace bc::sim
