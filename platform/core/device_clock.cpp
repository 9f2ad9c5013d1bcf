#include "platform/core/device_clock.h"

#include <mutex>

#include "platform/core/statics.h"

namespace bc::core {
namespace {

std::mutex& SourceMutex() {
  static std::mutex mutex;
  return mutex;
}

std::function<DateTime()>& Source() {
  static std::function<DateTime()> source;
  return source;
}

StaticReset reset_source{"DeviceClock", [] { DeviceClock::SetSource({}); }};

}  // namespace

DateTime DeviceClock::UtcNow() {
  std::function<DateTime()> source;
  {
    std::lock_guard lock(SourceMutex());
    source = Source();
  }
  return source ? source() : DateTime::FromSystemTime(std::chrono::system_clock::now());
}

void DeviceClock::SetSource(std::function<DateTime()> source) {
  std::lock_guard lock(SourceMutex());
  Source() = std::move(source);
}

}  // namespace bc::core
