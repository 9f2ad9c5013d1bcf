#include "shell/Manager/scatter_manager.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "data/tables/rows/item_rows.h"
#include "platform/async/frame_waits.h"
#include "platform/engine/random.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/cloneable.h"
#include "shell/Etc/tween_awaiter.h"

namespace bc::shell {
namespace {

// A burst direction: a random point of the unit disc made unit length; one
// too close to the centre to have a direction keeps the icon in place.
engine::Vector3 BurstDirection() {
  const auto point = engine::Random::insideUnitCircle();
  const double length = std::hypot(point.x, point.y);
  if (length <= 1e-5) return {0, 0, 0};
  return {static_cast<float>(point.x / length), static_cast<float>(point.y / length), 0};
}

}  // namespace

async::Task<void> ScatterManager::ScatterObjects(const data::ItemTable* itemTable, engine::Vector3 origin,
                                                 engine::Vector3 dest, float scale, std::int32_t count) {
  const engine::ObjectRef<ScatterManager> self(this);
  count = std::min(count, maxCount);
  const float scatter_seconds = scatterDuration;
  const double burst = scatterDuration;
  const double gather = gatherDuration;
  const float spread = spreadDistance;
  // Held until every icon is in it; the awaiter plays it.
  const auto gathering = engine::tween::NewSequence();
  gathering->Pause();
  const auto sprite = itemTable != nullptr ? itemTable->GetSprite() : nullptr;

  for (std::int32_t i = 0; i < count; ++i) {
    ScatterObject* icon_template = self ? self->scatterObject.Get() : nullptr;
    if (icon_template == nullptr) break;  // the root (or the template) went away mid-burst
    engine::GameObject& icon = engine::Instantiate(icon_template->gameObject(), &self->gameObject());
    icon.SetActive(true);  // the template is kept hidden in the root
    icon.transform().localScale = {scale, scale, scale};
    icon.transform().localPosition = origin;
    if (itemTable != nullptr) {
      if (auto* object = icon.GetComponent<ScatterObject>()) object->Init(sprite);
    }
    const engine::Vector3 direction = BurstDirection();
    const engine::Vector3 from = icon.transform().localPosition;
    engine::tween::LocalMoveTo(icon, {from.x + direction.x * spread, from.y + direction.y * spread, 0}, burst)
        ->SetEase(engine::tween::Ease::OutQuad)
        .SetUpdate(true);

    const engine::ObjectRef<engine::GameObject> kept(&icon);
    co_await async::NextFrame();
    engine::GameObject* flying = kept.Get();
    if (flying == nullptr) continue;  // destroyed with the root during the frame

    auto flight = engine::tween::MoveTo(*flying, dest, gather);
    flight->SetEase(engine::tween::Ease::InBack).SetUpdate(true);
    flight->OnComplete([kept] {
      if (engine::GameObject* arrived = kept.Get()) engine::SceneManager::Destroy(*arrived);
    });
    auto shrink = engine::tween::ScaleTo(*flying, {0, 0, 0}, gather);
    shrink->SetEase(engine::tween::Ease::InBack);
    gathering->Insert(0, flight);
    gathering->Insert(0, shrink);
  }

  // Whole milliseconds, truncated, of the single-precision product the value is authored in.
  co_await async::Delay(std::chrono::milliseconds(static_cast<std::int64_t>(scatter_seconds * 1000.0f)),
                        async::DelayType::UnscaledDeltaTime);
  co_await TweenAwaiter::RunAsyncTween(gathering);
}

}  // namespace bc::shell
