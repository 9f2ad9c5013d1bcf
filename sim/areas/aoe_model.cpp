/*
 * Fills an area's component from its table row and passes the turn hooks on to the asset of its
 * kind. The component holds the state and the asset holds none, so each call looks the asset up by
 * Id and hands it the entity.
 */
#include "sim/areas/aoe_model.h"

#include "data/tables/table_loader.h"
#include "sim/areas/aoe_base.h"
#include "sim/state/asset_getter.h"
#include "sim/state/tools.h"

namespace bc::sim {

void AOEModel::SetDefaultSetting(fw::Frame& f, EntityRef targetRef, EntityRef spawnerEntityRef, std::int32_t tableId) {
  Id = tableId;
  MEntityRef = targetRef;
  MSpawnerEntityRef = spawnerEntityRef;
  const auto row = data::TableLoader::GetTable<data::AoeTable>(tableId);
  if (row == nullptr) return;
  Turn = FP(row->Turn);
  ValueA = Tools::ConvertToFP(row->ValueA);
  ValueB = Tools::ConvertToFP(row->ValueB);
  ValueC = Tools::ConvertToFP(row->ValueC);
  ValueD = Tools::ConvertToFP(row->ValueD);
  ValueE = Tools::ConvertToFP(row->ValueE);
  ValueF = Tools::ConvertToFP(row->ValueF);
  // OnAdded works on the entity, so a model filled before it is added gets its values but no hook.
  if (!f.Has<AOEModel>(targetRef)) return;
  if (const auto* asset = GetAreaAsset(f, tableId)) asset->OnAdded(f, targetRef);
}

void AddAreaState(fw::Schema& schema) { schema.AddComponent<AOEModel>("AOEModel"); }

// The cast also gives nullptr when the asset found is not an area kind.
const AOEBase* GetAreaAsset(const fw::Frame& f, std::int32_t id) { return dynamic_cast<const AOEBase*>(AssetGetter::GetAoeData(f, id)); }

void AreaOps::UpdateAllTurnStart(fw::Frame& f) {
  for (auto [e, area] : f.Filter<AOEModel>()) {
    if (const auto* asset = GetAreaAsset(f, area.Id)) asset->UpdateTurnStart(f, e);
  }
}

void AreaOps::UpdateAllTurnEnd(fw::Frame& f) {
  for (auto [e, area] : f.Filter<AOEModel>()) {
    // The hook may destroy this area, so area must not be used after the call.
    if (const auto* asset = GetAreaAsset(f, area.Id)) asset->UpdateTurnEnd(f, e);
  }
}

}  // namespace bc::sim
