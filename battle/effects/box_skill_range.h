#pragma once

#include <string_view>

#include "battle/effects/ps_object.h"
#include "platform/engine/scene/object.h"
#include "shell/shell_prefab_components.h"

namespace bc::battle {

// The box-shaped skill-range marker of enemy type 13: the outline shows
// while the range is up; playing it swaps in the strike effect and puts
// the marker back in its pool once the strike has run.
class E_000013_BoxSkillRange : public PSObject, public shell::TemplateLinked {
 public:
  static constexpr std::string_view kTypeName = "E_000013_BoxSkillRange";
  // How long the strike plays, in seconds of scaled game time.
  static constexpr double kStrikeSeconds = 0.85;

  engine::ObjectRef<engine::GameObject> box;
  engine::ObjectRef<engine::GameObject> effectGroup;

  void Awake() override { ShowOutline(); }
  // Hides the outline, shows the strike, and gives the marker back to its
  // pool after the strike (through Return, so the instance is reused).
  void Play();
  void Revert() override;

  engine::Component& CloneInto(engine::GameObject& target) const override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void ShowOutline();
};

}  // namespace bc::battle
