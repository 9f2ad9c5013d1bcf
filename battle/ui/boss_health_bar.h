#pragma once

#include <cstdint>

#include "platform/engine/scene/component.h"
#include "platform/engine/scene/object.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text_label.h"
#include "platform/sim_framework/ecs/entity_ref.h"
#include "shell/shell_prefab_components.h"

namespace bc::battle {

// One boss's bar in the HUD; free while its target is the empty reference.
class BossHealthBar : public engine::Component, public shell::TemplateLinked {
 public:
  fw::EntityRef targetBossRef{};
  engine::ObjectRef<engine::Image> hpImage;
  engine::ObjectRef<engine::TextLabel> bossTitle;

  // Takes the bar for the boss: full, titled with the enemy's local name.
  void SetBossInfo(fw::EntityRef boss, std::int32_t enemyId);
  // Fill = current / maximum, only for the bar's own boss.
  void SetBossHpBar(fw::EntityRef boss, float current, float maximum);
  // Frees the bar: no target, full.
  void DefulatInfo();
};

}  // namespace bc::battle
