/*
 * Gives statuses to heroes and enemies, answers whether one is held and ticks them at turn end.
 * Statuses live as plain data in a list on the holder's model, while behaviour comes from the
 * asset looked up by the entry's kind. Giving either rewrites a matching hero entry or appends
 * one, then runs the kind's hook. Hooks work on a copy of the entry, which is written back
 * afterwards.
 */
#include "sim/statuses/status_ops.h"

#include "data/tables/table_loader.h"
#include "sim/enemies/enemy_model.h"
#include "sim/state/components.h"
#include "sim/statuses/status_base.h"

namespace bc::sim {
namespace {

// Makes the holder's list when it was never made, so a status is not lost.
List<StatusData>& EnsureList(fw::Frame& f, List<StatusData>& list) {
  // The list is taken by reference so that a newly allocated handle is stored in the holder's own
  // model.
  if (list.IsNull() || !f.TryResolveList(list)) list = f.AllocateList<StatusData>(8);
  return list;
}

// Runs a hook on the entry at index and keeps what it changed, unless the
// hook ended the entry.
template <typename Hook>
void RunHook(fw::Frame& f, List<StatusData> list, int index, Hook&& hook) {
  // The hook may change or shorten the list, so the view is resolved again before the copy is
  // stored. Writing back an ended entry could overwrite the one that moved into its index.
  StatusEntry entry{f.ResolveList(list).Get(index), list, index, false};
  hook(entry);
  if (entry.Removed || !f.TryResolveList(list)) return;
  auto view = f.ResolveList(list);
  if (index < view.Count()) view.Set(index, entry.Data);
}

// The entry joins the list before OnAdded runs, so the hook has a real index to work with. A kind
// without an asset is still stored; it just has no hook.
void Append(fw::Frame& f, List<StatusData>& holderList, const StatusData& data) {
  auto& list = EnsureList(f, holderList);
  f.ResolveList(list).Add(data);
  const int index = f.ResolveList(list).Count() - 1;
  if (const auto* asset = GetStatusAsset(f, data.Idx)) RunHook(f, list, index, [&](StatusEntry& e) { asset->OnAdded(f, e); });
}

}  // namespace

void StatusOps::AddCharacterStatus(fw::Frame& f, EntityRef hero, FP id, FP turn, FP value, EntityRef shooter) {
  auto* model = f.TryGet<CharacterModel>(hero);
  if (model == nullptr) return;
  const std::int32_t kind = id.AsInt();
  const auto row = data::TableLoader::GetTable<data::StatusTable>(kind);
  if (row == nullptr) return;
  if (!row->IsDup && !model->StatusDataList.IsNull() && f.TryResolveList(model->StatusDataList)) {
    auto view = f.ResolveList(model->StatusDataList);
    for (int i = 0; i < view.Count(); ++i) {
      StatusData s = view.Get(i);
      // The giver must match too: the same kind from another shooter gets its own entry.
      if (s.Idx == kind && s.ShootEntity == shooter) {
        const FP previous = s.Value;
        s.Turn = turn;
        s.Value = value;
        view.Set(i, s);
        // The entry already holds the new value, so the old one is passed along, for example 0.2
        // when 0.3 replaces it. A refresh that changes only the turns runs no hook.
        if (previous != value) {
          if (const auto* asset = GetStatusAsset(f, kind)) {
            RunHook(f, model->StatusDataList, i, [&](StatusEntry& e) { asset->OnRefreshed(f, e, previous); });
          }
        }
        return;
      }
    }
  }
  Append(f, model->StatusDataList, StatusData{.Idx = kind, .TargetEntity = model->MEntityRef, .ShootEntity = shooter, .Turn = turn, .Value = value});
}

void StatusOps::AddEnemyStatus(fw::Frame& f, EntityRef enemy, FP id, FP turn, FP value) {
  auto* model = f.TryGet<EnemyModel>(enemy);
  if (model == nullptr) return;
  const std::int32_t kind = id.AsInt();
  if (model->MEnemyClass == static_cast<std::uint8_t>(data::EEnemyClass::Boss) && kind == static_cast<std::int32_t>(data::EStatusType::Stun)) return;
  if (data::TableLoader::GetTable<data::StatusTable>(kind) == nullptr) return;
  // The row is needed only to exist here; IsDup is not consulted, so giving the same kind twice
  // leaves two entries.
  Append(f, model->StatusDataList, StatusData{.Idx = kind, .TargetEntity = enemy, .Turn = turn, .Value = value});
}

bool StatusOps::IsContainStatus(fw::Frame& f, EntityRef enemy, data::EStatusType type) {
  const auto* model = f.TryGet<EnemyModel>(enemy);
  if (model == nullptr || model->StatusDataList.IsNull() || !f.TryResolveList(model->StatusDataList)) return false;
  auto view = f.ResolveList(model->StatusDataList);
  for (int i = 0; i < view.Count(); ++i) {
    if (view.Get(i).Idx == static_cast<std::int32_t>(type)) return true;
  }
  return false;
}

List<StatusData> StatusOps::ListOf(fw::Frame& f, EntityRef holder) {
  if (const auto* hero = f.TryGet<CharacterModel>(holder)) return hero->StatusDataList;
  if (const auto* enemy = f.TryGet<EnemyModel>(holder)) return enemy->StatusDataList;
  return {};
}

void StatusOps::UpdateTurnEnd(fw::Frame& f, EntityRef holder) {
  const List<StatusData> list = ListOf(f, holder);
  if (list.IsNull() || !f.TryResolveList(list)) return;
  // Last to first, so an entry that ends itself leaves the ones still to
  // visit in place; the count is read again in case a hook shortened it.
  for (int i = f.ResolveList(list).Count() - 1; i >= 0; --i) {
    // If the hook at index 2 of three entries leaves only one, index 1 is passed over and index 0
    // still gets its turn.
    if (!f.TryResolveList(list) || i >= f.ResolveList(list).Count()) continue;
    const auto* asset = GetStatusAsset(f, f.ResolveList(list).Get(i).Idx);
    if (asset == nullptr) continue;
    RunHook(f, list, i, [&](StatusEntry& e) { asset->UpdateTurnEnd(f, e); });
  }
}

}  // namespace bc::sim
