/*
 * Narrows a minion data asset to MinionBase; an asset of another type gives nullptr.
 */
#include "sim/minions/minion_base.h"

#include "sim/state/asset_getter.h"

namespace bc::sim {

const MinionBase* GetMinionAsset(const fw::Frame& f, std::int32_t id) {
  return dynamic_cast<const MinionBase*>(AssetGetter::GetMinionData(f, id));
}

}  // namespace bc::sim
