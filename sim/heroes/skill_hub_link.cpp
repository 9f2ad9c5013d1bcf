/*
 * Keeps the installed link in one static holder and falls back to a shared do-nothing link while
 * that holder is empty, as it is again after the static reset.
 */
#include "sim/heroes/skill_hub_link.h"

#include "platform/core/statics.h"

namespace bc::sim {
namespace {

std::shared_ptr<SkillHubLink>& Installed() {
  static std::shared_ptr<SkillHubLink> link;
  return link;
}

const core::StaticReset kReset{"sim.SkillHubLink", [] { Installed().reset(); }};

}  // namespace

SkillHubLink& SkillHubLink::Current() {
  static SkillHubLink none;
  auto& link = Installed();
  return link ? *link : none;
}

void SkillHubLink::Install(std::shared_ptr<SkillHubLink> link) { Installed() = std::move(link); }

}  // namespace bc::sim
