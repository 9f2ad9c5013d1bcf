#include "platform/engine/scene/component.h"

namespace bc::engine {

async::CancellationToken Component::GetCancellationTokenOnDestroy() {
  if (!destroy_source_) {
    destroy_source_ = std::make_unique<async::CancellationTokenSource>();
    if (IsDestroyed()) destroy_source_->Cancel();
  }
  return destroy_source_->Token();
}

}  // namespace bc::engine
