#pragma once

#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/scene/object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/cloneable.h"
#include "platform/engine/ui/image.h"
#include "shell/UI/ToolTip/base_tool_tip.h"
#include "shell/shell_prefab_components.h"
#include "sim/skills/player_skill_data.h"

namespace bc::battle {

// One entry of the info popups: a skill's icon and level pips; a tap tells
// the listeners and, for abilities and active skills, shows the tooltip.
class UISkillItem : public engine::Component, public engine::ICloneableComponent, public shell::TemplateLinked {
 public:
  sim::PlayerSkillData mPlayerSkillData;  // a copy of what the entry shows
  engine::ObjectRef<engine::Animator> anim;
  engine::ObjectRef<engine::Image> icon;
  engine::ObjectRef<engine::Button> button;
  engine::ObjectRef<engine::GameObject> advanced;    // marker of a platinum ability
  engine::ObjectRef<engine::GameObject> levelGroup;  // parent of the pips
  std::vector<engine::ObjectRef<engine::GameObject>> levelSlots;
  engine::ObjectRef<shell::BaseToolTip> toolTip;
  core::Event<const sim::PlayerSkillData&> OnClickEvent;
  // The title key and the description as the last refresh prepared them;
  // a tap replaces them with the localised title.
  std::string title;
  std::string desc;

  void Awake() override;

  void SetData(const sim::PlayerSkillData& data);
  void RefreshUI();
  void SetLevel(bool isAdvanced, bool isWeaponSkill, int level);
  void ShowToolTip();
  void OnClickButton();

  engine::Component& CloneInto(engine::GameObject& target) const override;
  void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace bc::battle
