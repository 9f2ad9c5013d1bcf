#include "platform/engine/scene/component.h"

#include <cmath>
#include <utility>

#include "platform/core/errors.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene/delayed_calls.h"
#include "platform/engine/scene/game_object.h"

namespace bc::engine {

void Component::set_enabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  if (owner_ != nullptr && !IsDestroyed()) owner_->SyncComponent(*this, owner_->IsLiveInScene());
}

async::CancellationToken Component::GetCancellationTokenOnDestroy() {
  if (!destroy_source_) {
    destroy_source_ = std::make_unique<async::CancellationTokenSource>();
    if (IsDestroyed()) destroy_source_->Cancel();
  }
  return destroy_source_->Token();
}

void Component::Invoke(double seconds, std::function<void()> call) {
  if (!call) throw core::ArgumentNullException("A delayed call needs a function.");
  if (!std::isfinite(seconds) || seconds < 0) {
    throw core::ArgumentException("A delayed call needs a finite delay of zero or more seconds.");
  }
  if (IsDestroyed()) return;  // it would die at once
  const Engine* engine = Engine::Current();
  const double now = engine == nullptr ? 0 : engine->Time().Time();
  DelayedCalls::Schedule(*this, now + seconds, std::move(call));
}

void Component::CancelInvoke() { DelayedCalls::Cancel(*this); }

bool Component::IsInvoking() const { return DelayedCalls::HasWaiting(*this); }

}  // namespace bc::engine
