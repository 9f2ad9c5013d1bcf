#pragma once

#include <vector>

#include "battle/scene/base_view.h"
#include "battle/ui/ui_skill_item.h"
#include "platform/engine/scene/object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text_label.h"
#include "platform/sim_framework/ecs/entity_ref.h"
#include "platform/sim_framework/ecs/frame.h"
#include "shell/shell_prefab_components.h"

namespace bc::battle {

// The details of a player's weapon: its title, image, base and current
// attack, its passive and active skills and its upgrades; a tapped entry's
// title and description show in the detail area.
class WeaponInfoPopup : public BaseView, public shell::TemplateLinked {
 public:
  engine::ObjectRef<engine::TextLabel> textWeaponTitle;
  engine::ObjectRef<engine::TextLabel> textWeaponAttack;
  engine::ObjectRef<engine::TextLabel> textWeaponAttackAdd;
  engine::ObjectRef<engine::Image> imgWeapon;
  engine::ObjectRef<engine::TextLabel> textElseTitle;
  engine::ObjectRef<engine::TextLabel> textElseDesc;
  std::vector<engine::ObjectRef<UISkillItem>> skillItemList;    // 0 passive, 1 active
  std::vector<engine::ObjectRef<UISkillItem>> upgradeItemList;  // one per upgrade; the rest hidden
  engine::ObjectRef<engine::Button> hideButton;                  // the close control, bound to Hide

  void Awake() override;

  // Fills the popup with `player`'s weapon as `frame` shows it, then shows it.
  virtual void Show(const fw::Frame& frame, fw::PlayerRef player);
  void SetWeaponInfo(const fw::Frame& frame, fw::PlayerRef player);
  void Hide();
  // An active skill from its weapon skill row, anything else as an upgrade.
  void ShowSkillInfo(const sim::PlayerSkillData& data);
  void ShowUpgradeInfo(const sim::PlayerSkillData& data);
};

}  // namespace bc::battle
