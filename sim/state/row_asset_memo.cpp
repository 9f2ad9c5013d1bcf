/*
 * Finds a table row's asset by path and remembers it, so repeated calls skip building the path and
 * searching the store.
 */
#include "sim/state/row_asset_memo.h"

#include <map>
#include <tuple>

#include "platform/core/statics.h"

namespace bc::sim {
namespace {

struct Remembered {
  std::uint64_t Revision = 0;
  std::string StringId;
  const fw::AssetObject* Asset = nullptr;
};

// Looked up only, never walked, so the order of the store pointers in the
// key decides nothing.
using Memo = std::map<std::tuple<const fw::AssetStore*, int, BattleTable, std::int32_t>, Remembered>;

Memo& TheMemo() {
  static Memo memo;
  return memo;
}

const core::StaticReset kReset{"RowAssetMemo", [] { TheMemo().clear(); }};

}  // namespace

// Prefix and suffix are not part of the key, so one family must keep to one pair of them.
const fw::AssetObject* RowAssetMemo::Find(const fw::AssetStore* store, int family, BattleTable table, std::int32_t id,
                                          std::string_view prefix, std::string_view suffix) {
  const auto stringId = BattleRules::Current().StringIdOf(table, id);
  if (!stringId || store == nullptr) return nullptr;
  Remembered& r = TheMemo()[{store, family, table, id}];
  // A new store revision or string id forces a fresh search, and so does a remembered null, so an
  // absent asset is looked for on each call.
  if (r.Asset == nullptr || r.Revision != store->Revision() || r.StringId != *stringId) {
    std::string path(prefix);
    path.append(*stringId);
    path.append(suffix);
    r = {store->Revision(), *stringId, store->Find(path)};
  }
  return r.Asset;
}

}  // namespace bc::sim
