/*
 * Chooses the frame a preview reads and fetches the enemy's value row by the model's Id.
 */
#include "battle/views/enemies/preview_source.h"

#include "data/tables/table_loader.h"
#include "sim/enemies/enemy_model.h"

namespace bc::battle {

PreviewSource PreviewSource::Of(const fw::EntityViewComponent& view, const fw::Frame& raised) {
  const fw::Frame* predicted = view.PredictedFrame();
  const fw::Frame& frame = predicted != nullptr ? *predicted : raised;
  const auto* model = frame.TryGet<sim::EnemyModel>(view.entityRef());
  // The result holds a reference to the frame, so use it only while that frame lives.
  if (model == nullptr) return {frame, nullptr};
  return {frame, data::TableLoader::GetTable<data::EnemyValueTable>(model->Id)};
}

}  // namespace bc::battle
