#include "testsupport/main_thread_pump.h"

#include <thread>

#include "platform/async/main_thread_context.h"

namespace bc::testsupport {

bool PumpMainThreadUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  auto& main = async::MainThreadContext::Instance();
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    main.Drain();
    if (done()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace bc::testsupport
