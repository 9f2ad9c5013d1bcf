/*
 * Switches the children of one decoration object so that at most one, named by the game mode's
 * table row, is active. Everything is hidden before the lookup, so a failed lookup leaves no
 * decoration showing.
 */
#include "battle/scene/map_controller.h"

#include "data/tables/rows/stage_rows.h"
#include "data/tables/table_loader.h"
#include "platform/engine/scene/prefab.h"
#include "platform/engine/tween/tween_fields.h"

namespace bc::battle {

namespace {
// The mode whose decoration stands in for a mode the tables do not know.
constexpr int kFallbackMode = 1;
}  // namespace

void MapController::HideAll() {
  engine::GameObject* decorations = mapDeco.Resolve(gameObject());
  if (decorations == nullptr) return;
  for (const auto& child : decorations->children()) child->SetActive(false);
}

void MapController::SetBackGround(int modeId) {
  HideAll();
  auto row = data::TableLoader::GetTable<data::ModeTable>(modeId);
  // An unknown mode borrows the fallback row. If that is missing too, the method returns below
  // with everything hidden.
  if (row == nullptr) row = data::TableLoader::GetTable<data::ModeTable>(kFallbackMode);
  engine::GameObject* decorations = mapDeco.Resolve(gameObject());
  if (row == nullptr || decorations == nullptr) return;
  for (const auto& child : decorations->children()) {
    // The first child with the matching name wins; a second one of the same name stays hidden.
    if (child->name() == row->StringId) {
      child->SetActive(true);
      return;
    }
  }
}

void RegisterMapControllerComponent() {
  engine::PrefabComponents::Register("MapController", [](engine::GameObject& o, const core::Json& j) {
    engine::tween::ReadTargetField(j, "mapDeco", o.AddComponent<MapController>().mapDeco);
  });
}

}  // namespace bc::battle
