/*
 * Tracks in one shared flag whether a tooltip is up: ShowToolTip sets it, and HideAllToolTip,
 * which BaseToolTip also calls on a new touch, clears it.
 */
#include "shell/UI/ToolTip/tool_tip_system.h"

#include "platform/core/statics.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/scene_manager.h"
#include "shell/UI/ToolTip/base_tool_tip.h"

namespace bc::shell {
namespace {

bool& ActiveFlag() {
  static bool active = false;
  // Registered once, on the first access to the flag.
  static const core::StaticReset reset{"shell::ToolTipSystem::OnActive", [] { active = false; }};
  return active;
}

}  // namespace

bool ToolTipSystem::OnActive() { return ActiveFlag(); }

void ToolTipSystem::ShowToolTip(BaseToolTip& toolTip, std::string_view header, std::string_view desc) {
  // Hiding has to come first, since it clears the flag and would deactivate the new tooltip too.
  if (ActiveFlag()) HideAllToolTip();
  ActiveFlag() = true;
  toolTip.ShowToolTip(header, desc);
}

void ToolTipSystem::HideAllToolTip() {
  ActiveFlag() = false;
  for (BaseToolTip* toolTip : engine::FindObjectsOfType<BaseToolTip>()) toolTip->gameObject().SetActive(false);
}

}  // namespace bc::shell
