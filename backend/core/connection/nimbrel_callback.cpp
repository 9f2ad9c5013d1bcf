#include "backend/core/connection/nimbrel_callback.h"

#include <atomic>

#include "platform/core/statics.h"

namespace bc::backend {
namespace {

// Read from worker threads, set once on the main thread.
std::atomic<async::MainThreadContext*>& ContextSlot() {
  static std::atomic<async::MainThreadContext*> slot{nullptr};
  static const core::StaticReset reset{"backend::NimbrelCallback::MainThreadContext",
                                       [] { slot.store(nullptr); }};
  return slot;
}

}  // namespace

async::MainThreadContext* NimbrelCallback::MainThreadContext() { return ContextSlot().load(); }

void NimbrelCallback::SetMainThreadContext(async::MainThreadContext* context) { ContextSlot().store(context); }

void NimbrelCallback::Init() { SetMainThreadContext(&async::MainThreadContext::Instance()); }

}  // namespace bc::backend
