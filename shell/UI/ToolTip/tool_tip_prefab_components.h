#pragma once

namespace bc::shell {

// Lets the template reader build BaseToolTip ("header", "desc": node paths).
void RegisterToolTipPrefabComponents();

}  // namespace bc::shell
