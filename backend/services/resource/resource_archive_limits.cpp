#include "backend/services/resource/resource_archive_limits.h"

#include <mutex>

#include "platform/core/statics.h"

namespace bc::backend {
namespace {

struct LimitsState {
  std::mutex mutex;
  ResourceArchiveLimits limits;
};

LimitsState& State() {
  static LimitsState state;
  return state;
}

const core::StaticReset kReset{"backend.ResourceArchiveLimits", [] { ResourceArchiveLimits::Set({}); }};

}  // namespace

ResourceArchiveLimits ResourceArchiveLimits::Current() {
  std::lock_guard lock(State().mutex);
  return State().limits;
}

void ResourceArchiveLimits::Set(ResourceArchiveLimits limits) {
  std::lock_guard lock(State().mutex);
  State().limits = limits;
}

}  // namespace bc::backend
