#include "testsupport/recording_async_call.h"

namespace bc::testsupport {

async::Task<void> RecordingAsyncCall::Call() {
  ++calls_;
  if (onCall) onCall();
  if (!held_) return async::CompletedTask();
  pending_.emplace();
  return pending_->GetTask();
}

void RecordingAsyncCall::Release() {
  held_ = false;
  if (pending_) pending_->TrySetResult();
  pending_.reset();
}

}  // namespace bc::testsupport
