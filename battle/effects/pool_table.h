#pragma once

#include <string_view>

#include "platform/core/json.h"
#include "platform/engine/scene/game_object.h"

namespace bc::battle {

// The authored pool table of a battle scene, a JSON object of categories,
// each an object of pool keys, each a row:
//
//   {
//     "Font":   { "DamageFont": { "template": "Prefab/Battle/DamageFont", "count": 20 } },
//     "Effect": { "Fx_Hit":     { "template": "Prefab/Battle/Fx_Hit",     "count": 5 } }
//   }
//
// "template" is the resource path of the effect template (a stored object,
// its references bound as shell templates are; see effect_prefab_components.h);
// "count" (optional, default 0) is how many instances the pool makes when
// the battle starts. Categories and keys are taken in file order; a
// category becomes a child object of that name under the pool manager,
// holding the free instances of its rows. A key must appear once in the
// whole table. A template that does not load is logged and its row kept
// without one, so its key stays unknown to the manager.
//
// Adds the categories under `manager`. A malformed table raises
// FormatException naming `source` and the offending category or key.
void BuildPoolCategories(engine::GameObject& manager, const core::Json& table, std::string_view source);

}  // namespace bc::battle
