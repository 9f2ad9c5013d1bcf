#pragma once

#include <memory>

#include "data/tables/rows/ability_rows.h"
#include "platform/async/task.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/scene/object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text_label.h"
#include "shell/shell_prefab_components.h"

namespace bc::battle {

// One offered ability of the ability choice: revealed in stages by grade,
// then tappable; marked as checked, confirmed or dimmed as the choice goes.
class UIAbilityItem : public engine::Component, public shell::TemplateLinked {
 public:
  std::shared_ptr<const data::AbilityTable> AbilityInfo;
  engine::ObjectRef<engine::Animator> anim;
  engine::ObjectRef<engine::Image> icon;
  engine::ObjectRef<engine::Image> typeIcon;  // optional
  engine::ObjectRef<engine::GameObject> objSlotGroup;
  engine::ObjectRef<engine::TextLabel> textTitle;
  engine::ObjectRef<engine::TextLabel> textDesc;  // optional
  engine::ObjectRef<engine::GameObject> objCheck;
  engine::ObjectRef<engine::GameObject> objSelect;
  engine::ObjectRef<engine::Button> btnAbility;
  engine::ObjectRef<engine::GameObject> objDimedGroup;
  engine::ObjectRef<engine::GameObject> objSilverEffect;
  engine::ObjectRef<engine::GameObject> objGoldEffect;

  // Shows the row at once, its grade's glow half a second later and makes
  // the slot tappable half a second after that (game time); runs on
  // unawaited. A later call or the slot's end stops an earlier reveal.
  virtual async::Task<void> SetInfo_Ability(std::shared_ptr<const data::AbilityTable> row);
  // The slot holds no offer in this opening: its contents hidden, not tappable.
  void SetEmpty();

  // The check mark; the slot is tappable exactly while unchecked.
  void SetCheck(bool checked);
  // The confirmation mark; a confirmed slot is no longer tappable.
  void SetConfirm(bool confirmed);
  // The cover of a slot that was not chosen; it hides the contents and
  // glows and stops taps.
  void SetDimed(bool dimmed);
  void SetTouchable(bool touchable);

  const std::shared_ptr<const data::AbilityTable>& GetAbilityInfo() const { return AbilityInfo; }
  const std::shared_ptr<const data::AbilityTable>& GetWeaponUpgradeInfo() const { return AbilityInfo; }

 private:
  // Counts the reveals: a reveal whose number is no longer the last stops.
  int revealGeneration_ = 0;
};

}  // namespace bc::battle
