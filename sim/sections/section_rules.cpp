/*
 * Holds the one SectionRules object the turn sections consult. Current falls back to a default
 * instance while nothing is installed, which is also the case after Install with null or a static
 * reset.
 */
#include "sim/sections/section_rules.h"

#include "platform/core/statics.h"

namespace bc::sim {
namespace {

std::shared_ptr<SectionRules>& Installed() {
  static std::shared_ptr<SectionRules> rules;
  return rules;
}

const core::StaticReset kReset{"sim.SectionRules", [] { Installed().reset(); }};

}  // namespace

SectionRules& SectionRules::Current() {
  static SectionRules defaults;
  auto& rules = Installed();
  return rules ? *rules : defaults;
}

void SectionRules::Install(std::shared_ptr<SectionRules> rules) { Installed() = std::move(rules); }

}  // namespace bc::sim
