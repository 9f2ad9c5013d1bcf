#include "sim/statuses/status_base.h"

#include "sim/enemies/enemy_model.h"
#include "sim/state/asset_getter.h"
#include "sim/state/components.h"

namespace bc::sim {

void StatusBase::RemoveEntry(fw::Frame& f, StatusEntry& entry, StatusHolder holder) {
  List<StatusData> list;
  if (holder == StatusHolder::Enemy) {
    if (const auto* enemy = f.TryGet<EnemyModel>(entry.Data.TargetEntity)) list = enemy->StatusDataList;
  } else if (const auto* hero = f.TryGet<CharacterModel>(entry.Data.TargetEntity)) {
    list = hero->StatusDataList;
  }
  // Only the entry being ended goes: another entry of the same kind keeps
  // its own turns and its own stat change.
  if (list.IsNull() || list != entry.Holder || !f.TryResolveList(list)) return;
  auto view = f.ResolveList(list);
  if (entry.Index < 0 || entry.Index >= view.Count()) return;
  view.RemoveAt(entry.Index);
  entry.Removed = true;
}

const StatusBase* GetStatusAsset(const fw::Frame& f, std::int32_t id) {
  return dynamic_cast<const StatusBase*>(AssetGetter::GetStatusData(f, id));
}

}  // namespace bc::sim
