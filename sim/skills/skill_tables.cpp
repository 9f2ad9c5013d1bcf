/*
 * Hands out the installed table source, or a shared empty one whose lookups all give nullopt;
 * installing null or the registered reset goes back to it.
 */
#include "sim/skills/skill_tables.h"

#include "platform/core/statics.h"

namespace bc::sim {
namespace {

std::shared_ptr<SkillTables>& Installed() {
  static std::shared_ptr<SkillTables> tables;
  return tables;
}

const core::StaticReset kReset{"sim.SkillTables", [] { Installed().reset(); }};

}  // namespace

SkillTables& SkillTables::Current() {
  static SkillTables empty;
  auto& tables = Installed();
  return tables ? *tables : empty;
}

void SkillTables::Install(std::shared_ptr<SkillTables> tables) { Installed() = std::move(tables); }

}  // namespace bc::sim
