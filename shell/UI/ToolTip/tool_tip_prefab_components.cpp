/*
 * Registers a builder under the name BaseToolTip that adds the component and links its label
 * fields from JSON; it has to run before a template with that name is read.
 */
#include "shell/UI/ToolTip/tool_tip_prefab_components.h"

#include "platform/engine/scene/prefab.h"
#include "shell/UI/ToolTip/base_tool_tip.h"

namespace bc::shell {

void RegisterToolTipPrefabComponents() {
  engine::PrefabComponents::Register("BaseToolTip", [](engine::GameObject& o, const core::Json& j) {
    auto& toolTip = o.AddComponent<BaseToolTip>();
    toolTip.LinkField(j, "header", toolTip.header);
    toolTip.LinkField(j, "desc", toolTip.desc);
  });
}

}  // namespace bc::shell
