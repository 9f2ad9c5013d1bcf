/*
 * Fills and activates a tooltip panel, and on each update looks for a newly begun touch, on which
 * it asks ToolTipSystem to close all panels, not just itself.
 */
#include "shell/UI/ToolTip/base_tool_tip.h"

#include "platform/engine/input/input.h"
#include "platform/engine/scene/game_object.h"
#include "shell/UI/ToolTip/tool_tip_system.h"
#include "shell/UI/localization_text.h"

namespace bc::shell {

void BaseToolTip::ShowToolTip(std::string_view headerText, std::string_view descText) {
  if (engine::TextLabel* label = header.Get()) LocalizationText::SetFont(*label, headerText);
  if (engine::TextLabel* label = desc.Get()) LocalizationText::SetFont(*label, descText);
  // Activation follows the texts, so the panel does not come up with those of its last use.
  gameObject().SetActive(true);
}

void BaseToolTip::Update() {
  for (int i = 0; i < engine::Input::touchCount(); ++i) {
    // Held or moving fingers do not count, and one new touch is enough, hence the return.
    if (engine::Input::GetTouch(i).phase == engine::TouchPhase::Began) {
      ToolTipSystem::HideAllToolTip();
      return;
    }
  }
}

engine::Component& BaseToolTip::CloneInto(engine::GameObject& target) const {
  auto& copy = target.AddComponent<BaseToolTip>();
  copy.header = header;
  copy.desc = desc;
  return copy;
}

void BaseToolTip::RemapReferences(const engine::CloneMap& map) {
  // After CloneInto the copy still refers to the source's labels; this swaps them for their
  // counterparts in the copied tree.
  header = engine::ObjectRef<engine::TextLabel>(map.Map(header.Get()));
  desc = engine::ObjectRef<engine::TextLabel>(map.Map(desc.Get()));
}

}  // namespace bc::shell
