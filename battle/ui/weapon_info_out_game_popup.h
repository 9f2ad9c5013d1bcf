#pragma once

#include "data/tables/rows/weapon_rows.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/scene/object.h"
#include "platform/engine/ui/cloneable.h"
#include "shell/shell_prefab_components.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text_label.h"

namespace bc::battle {

// A panel showing one weapon skill's title and description; it closes by
// hiding itself. Reached from screen bindings only.
class WeaponInfo_OutGame_Popup : public engine::Component, public engine::ICloneableComponent,
                        public shell::TemplateLinked {
 public:
  engine::ObjectRef<engine::TextLabel> textWeaponTite;
  engine::ObjectRef<engine::TextLabel> textWeaponAttack;
  engine::ObjectRef<engine::Image> imgWeapon;
  engine::ObjectRef<engine::TextLabel> textElseTitle;
  engine::ObjectRef<engine::TextLabel> textElseDesc;

  // The weapon itself is not shown on this panel.
  void SetInfo(const data::WeaponTable&) {}
  void ShowSkillInfo(const data::WeaponSkillTable& skill);
  void OnClickClosePopup();

  engine::Component& CloneInto(engine::GameObject& target) const override;
  void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace bc::battle
