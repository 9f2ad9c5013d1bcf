#pragma once

#include <string_view>
#include <vector>

#include "battle/views/base_entity_view_component.h"
#include "battle/views/base_range_controller.h"
#include "battle/views/circle_range_controller.h"
#include "battle/views/drag_info.h"
#include "platform/engine/scene/object.h"
#include "platform/engine/ui/cloneable.h"
#include "platform/sim_framework/ecs/entity_ref.h"
#include "shell/shell_prefab_components.h"
#include "sim/state/events.h"

namespace bc::battle {

class CharacterView;

// Draws where one player's hero will go and what it will hit while the
// player whose turn it is aims: the normal-attack range at the end of the
// aim line, or the active skill's range while the hero is in its skill
// state; in the battle section it keeps a landing attack's range (and that
// of some skills) on screen. Sits on the hero's range entity.
class RangeView : public BaseEntityViewComponent, public engine::ICloneableComponent, public shell::TemplateLinked {
 public:
  static constexpr std::string_view kTypeName = "RangeView";
  static constexpr std::string_view kNormalAttackKey = "NormalAttackRange";

  // Parents of the indicators, both at the world origin unturned and
  // unscaled: indicator positions are world points written as local ones.
  engine::ObjectRef<engine::GameObject> normalAttackRangeGroup;
  engine::ObjectRef<engine::GameObject> skillRangeGroup;
  // None before the first activation.
  engine::ObjectRef<CircleRangeController> attackRangeController;
  fw::EntityRef characterEntityRef;
  fw::PlayerRef playerRef;
  // The weapon's active skill moves the hero: its range surrounds the hero.
  bool isMoveSkill = false;
  std::vector<engine::ObjectRef<BaseRangeController>> skillRangeControllerList;

  void OnInitialize() override;
  void OnActivate(const fw::Frame& frame) override;
  void OnUpdateView() override;
  // The activation's work for the range entity `rangeEntity` of `frame`.
  void ActivateFor(const fw::Frame& frame, fw::EntityRef rangeEntity);
  // Gives the previous skill indicators back to their pools and spawns
  // those of the player's active skill in `frame`.
  void BuildSkillRanges(const fw::Frame& frame);
  // The rendered frame's work on the verified frame `verified`.
  void UpdateView(const fw::Frame& verified);

  // Shows or hides the hero's aim line by the skill being aimed.
  virtual void TryShowLineRange(const fw::Frame& frame);
  // In the battle section, keeps the groups shown for the skills whose
  // range stays on screen while they strike.
  virtual void TryShowRangeGroup(const fw::Frame& frame);
  // Updates the skill indicators or the normal-attack one, by the state of
  // the current player's hero.
  virtual void AttackRangeCheck(const fw::Frame& frame);

  // The aim of `character` in `frame`; shows the groups when the drag
  // reaches the weapon's minimum distance and hides them otherwise.
  DragInfo GetDragInfo(const fw::Frame& frame, fw::EntityRef character);

  engine::Component& CloneInto(engine::GameObject& target) const override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void OnCheckSkillRange(const fw::Frame& frame, const sim::EventCheckSkillRange& event);
  // What the aim of `hero` makes of an indicator.
  struct AimLook {
    fw::FPVector2 hero;
    DragInfo drag;
    fw::FPVector2 end;  // the end of the aim line
    float aim = 0;      // degrees counter-clockwise from up
    float scale = 0;
    float sector = 0;  // the attack's angle, degrees
  };
  AimLook LookOfAim(const fw::Frame& frame, fw::EntityRef hero);
  void FollowAimLine(const fw::Frame& frame, const DragInfo& drag);
  void WarnOfWall(bool wallInTheWay);
  void UpdateNormalAttackRange(const fw::Frame& frame, fw::EntityRef character);
  void UpdateSkillRange(const fw::Frame& frame, fw::EntityRef character);
  void ShowGroups(bool shown);
  void ShowSkillControllers(bool shown);
  void ShowAttackController(bool shown);
  // The character view of characterEntityRef, or none.
  CharacterView* Character() const;
};

}  // namespace bc::battle
