#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/sim_framework/assets/asset_store.h"
#include "sim/state/battle_rules.h"

namespace bc::sim {

// Assets found through a table row (prefix + the row's StringId + suffix),
// remembered so that the per-tick lookups of enemies and projectiles build
// no path and search no map. The row's StringId is read on every lookup
// and must match the remembered one, so changed tables or rules are never
// answered from the memo; a changed store is told by its revision.
struct RowAssetMemo {
  // The asset, or nullptr (no row, no store, or no asset at the path).
  // `family` tells apart the paths of one table (data or prototype).
  static const fw::AssetObject* Find(const fw::AssetStore* store, int family, BattleTable table, std::int32_t id,
                                     std::string_view prefix, std::string_view suffix);
};

}  // namespace bc::sim
