#pragma once

#include "battle/scene/base_view.h"
#include "battle/ui/ui_skill_item.h"
#include "platform/engine/scene/object.h"
#include "platform/engine/ui/button.h"
#include "shell/shell_prefab_components.h"

namespace bc::battle {

// The details of the abilities the local player has picked so far, opened
// from the ability choice: one entry per ability chain, at its highest
// owned level.
class AbilityInfoPopup : public BaseView, public shell::TemplateLinked {
 public:
  engine::ObjectRef<engine::GameObject> contents;  // parent of the entries
  engine::ObjectRef<UISkillItem> item;              // copied for each entry; kept outside `contents`
  engine::ObjectRef<engine::Button> hideButton;

  void Awake() override;

  // Rebuilds the list from the running game's verified frame and shows it.
  virtual void OpenPopup();
  virtual void HidePopup();

 private:
  void ClearContents();
};

}  // namespace bc::battle
