#include "backend/core/connection/nimbrel_callback.h"

#include <atomic>
#include <memory>

#include "platform/core/statics.h"

namespace bc::backend {
namespace {

// Read from worker threads, set once on the main thread. It points at the
// client's own main-thread queue, so each client of the process keeps its
// own; the atomic cannot move, its value is what a client keeps.
std::atomic<async::MainThreadContext*>& ContextSlot() {
  static std::atomic<async::MainThreadContext*> slot{nullptr};
  static const core::StaticReset reset{
      "backend::NimbrelCallback::MainThreadContext", [] { slot.store(nullptr); },
      core::StaticSwap{
          []() -> std::shared_ptr<void> { return std::make_shared<async::MainThreadContext*>(slot.load()); },
          [](std::shared_ptr<void> saved) { slot.store(*static_cast<async::MainThreadContext**>(saved.get())); }}};
  return slot;
}

}  // namespace

async::MainThreadContext* NimbrelCallback::MainThreadContext() { return ContextSlot().load(); }

void NimbrelCallback::SetMainThreadContext(async::MainThreadContext* context) { ContextSlot().store(context); }

void NimbrelCallback::Init() { SetMainThreadContext(&async::MainThreadContext::Instance()); }

}  // namespace bc::backend
