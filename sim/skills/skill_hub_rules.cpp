/*
 * Keeps one installed rule set for the process: Current returns it, or a shared default whose
 * hooks do nothing while none is installed, and the registered reset drops it.
 */
#include "sim/skills/skill_hub_rules.h"

#include "platform/core/statics.h"

namespace bc::sim {
namespace {

std::shared_ptr<SkillHubRules>& Installed() {
  static std::shared_ptr<SkillHubRules> rules;
  return rules;
}

const core::StaticReset kReset{"sim.SkillHubRules", [] { Installed().reset(); }};

}  // namespace

SkillHubRules& SkillHubRules::Current() {
  static SkillHubRules defaults;
  auto& rules = Installed();
  return rules ? *rules : defaults;
}

void SkillHubRules::Install(std::shared_ptr<SkillHubRules> rules) { Installed() = std::move(rules); }

}  // namespace bc::sim
