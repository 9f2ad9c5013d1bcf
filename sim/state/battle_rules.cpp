#include "sim/state/battle_rules.h"

#include "platform/core/statics.h"

namespace bc::sim {
namespace {

std::shared_ptr<BattleRules>& Installed() {
  static std::shared_ptr<BattleRules> rules;
  return rules;
}

const core::StaticReset kReset{"sim.BattleRules", [] { Installed().reset(); }};

}  // namespace

BattleRules& BattleRules::Current() {
  static BattleRules defaults;
  auto& rules = Installed();
  return rules ? *rules : defaults;
}

void BattleRules::Install(std::shared_ptr<BattleRules> rules) { Installed() = std::move(rules); }

}  // namespace bc::sim
