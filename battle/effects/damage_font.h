#pragma once

#include <string>
#include <string_view>

#include "battle/effects/ps_object.h"
#include "platform/engine/render/text_mesh.h"
#include "platform/engine/scene/object.h"
#include "shell/shell_prefab_components.h"
#include "platform/engine/ui/color.h"

namespace bc::battle {

// The floating combat text: a number or a word over a character that goes
// back to its pool a second (scaled game time) after it is set.
class DamageFont : public PSObject, public shell::TemplateLinked {
 public:
  static constexpr std::string_view kTypeName = "DamageFont";
  static constexpr double kShownSeconds = 1;
  static constexpr float kCriticalScale = 1.2f;

  // How far, in world units on x and y, a damage number may land from where it was spawned.
  float randomPosWeight = 0.2f;
  engine::ObjectRef<engine::TextMesh> textDamage;

  // The damage rounded up, red over a player and white otherwise, yellow
  // and larger when critical; nudged by a random offset (x drawn first).
  void SetText(float damage, bool isPlayer, bool isCritical);
  void SetText_Heal(int amount);
  void SetText_Mana(int amount);
  void SetText_Evade();
  void SetText_LevelUp();
  void SetText_Block();
  void Exit() { Return(); }

  engine::Component& CloneInto(engine::GameObject& target) const override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  // Shows the text at `scale` and schedules the return.
  void Show(std::string text, const engine::Color& color, float scale);
};

}  // namespace bc::battle
