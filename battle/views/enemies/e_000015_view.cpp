#include "battle/views/enemies/e_000015_view.h"

#include "sim/enemies/enemy_model.h"

namespace bc::battle {

void E_000015_View::OnInitialize() {
  EnemyView::OnInitialize();
  // The pattern events name no boss: every such view reacts, a waiting one
  // too, as it does to the base's events.
  Subscribe<sim::EventDeviVud_PatternReady>(&E_000015_View::PatternReady, false);
  Subscribe<sim::EventDeviVud_PatternEnd>(&E_000015_View::PatternEnd, false);
}

void E_000015_View::PatternReady(const fw::Frame& frame, const sim::EventDeviVud_PatternReady& /*event*/) {
  const fw::Frame* predicted = PredictedFrame();
  const fw::Frame& now = predicted != nullptr ? *predicted : frame;
  if (const auto* model = now.TryGet<sim::EnemyModel>(entityRef())) ShowMask(model->Order);
}

void E_000015_View::PatternEnd(const fw::Frame& /*frame*/, const sim::EventDeviVud_PatternEnd& /*event*/) {
  ShowMask(kRestingMask);
}

void E_000015_View::ShowMask(std::int32_t key) {
  if (!maskRenderer) return;
  // A key without a mask is an authoring gap: show none rather than keep a
  // mask that belongs to another pattern.
  const auto found = maskSpriteDict.find(key);
  maskRenderer->sprite = found != maskSpriteDict.end() ? found->second : nullptr;
}

}  // namespace bc::battle
