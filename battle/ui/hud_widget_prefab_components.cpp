/*
 * Registers the readers for the health bar, the boss bar and the pooled notice, each a small
 * lambda that adds its component and links its references.
 */
#include "battle/ui/hud_widget_prefab_components.h"

#include <string>

#include "battle/ui/boss_health_bar.h"
#include "battle/ui/health_bar.h"
#include "battle/ui/notify_font.h"
#include "platform/core/json.h"
#include "platform/engine/render/render_prefab_components.h"
#include "platform/engine/scene/prefab.h"
#include "platform/engine/ui/widget_prefab_components.h"

namespace bc::battle {

using engine::GameObject;
using engine::PrefabComponents;

void RegisterHudWidgetPrefabComponents() {
  // NotifyFont is registered last below, so its presence stands for the whole group. Keep it last,
  // and don't register that name elsewhere first, or the two bars would be left out.
  if (PrefabComponents::IsRegistered(std::string(NotifyFont::kTypeName))) return;
  engine::RegisterWidgetPrefabComponents();
  engine::RegisterRenderPrefabComponents();
  PrefabComponents::Register("HealthBar", [](GameObject& o, const core::Json& j) {
    auto& bar = o.AddComponent<HealthBar>();
    // Only the look is read here. Health, maximum and shield keep their defaults of 1000, 1000 and
    // 0, a full bar, until SetHpBar is called.
    core::ReadField(j, "speed", bar.speed);
    core::ReadField(j, "RectWidth", bar.RectWidth);
    core::ReadField(j, "Thickness", bar.Thickness);
    bar.LinkField(j, "hp", bar.hp);
    bar.LinkField(j, "damaged", bar.damaged);
    bar.LinkField(j, "sp", bar.sp);
    bar.LinkField(j, "separator", bar.separator);
  });
  PrefabComponents::Register("BossHealthBar", [](GameObject& o, const core::Json& j) {
    auto& bar = o.AddComponent<BossHealthBar>();
    bar.LinkField(j, "hpImage", bar.hpImage);
    bar.LinkField(j, "bossTitle", bar.bossTitle);
  });
  PrefabComponents::Register(std::string(NotifyFont::kTypeName), [](GameObject& o, const core::Json& j) {
    auto& font = o.AddComponent<NotifyFont>();
    font.LinkField(j, "textNotify", font.textNotify);
  });
}

}  // namespace bc::battle
