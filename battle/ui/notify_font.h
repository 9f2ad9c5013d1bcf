#pragma once

#include <string_view>

#include "battle/effects/ps_object.h"
#include "data/tables/rows/ability_rows.h"
#include "platform/engine/scene/object.h"
#include "platform/engine/render/text_mesh.h"
#include "shell/shell_prefab_components.h"

namespace bc::battle {

// A pooled floating notice: an ability's description that goes back to its
// pool a few seconds (scaled game time) after it is set.
class NotifyFont : public PSObject, public shell::TemplateLinked {
 public:
  static constexpr std::string_view kTypeName = "NotifyFont";
  static constexpr double kShownSeconds = 3;

  // A world text: pooled instances are copies, and the mesh copies with them.
  engine::ObjectRef<engine::TextMesh> textNotify;

  void SetAbilityInfo(const data::AbilityTable& ability) { ShowDescription(ability); }
  void SetPlayerWeaponUpgradeInfo(const data::AbilityTable& upgrade) { ShowDescription(upgrade); }

  engine::Component& CloneInto(engine::GameObject& target) const override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void ShowDescription(const data::AbilityTable& row);
};

}  // namespace bc::battle
