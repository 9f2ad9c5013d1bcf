/*
 * Sets up a package's logger on demand. Get applies the start level and line limit under a lock,
 * then sets a flag; Reset only clears that flag, so references to the logger stay valid and the
 * next Get sets it up again.
 */
#include "support/log/package_logger.h"

#include <string>

#include "platform/core/statics.h"
#include "support/config/velmora_config.h"

namespace bc::support {
namespace {

constexpr LogLevel kVerboseAndDebug = LogLevel::Verbose | LogLevel::Debug;

}  // namespace

void ApplyStartLevel(IVLogOptions& options, StartLevel start_level) {
  // Drops any mask left from before a reset. From 254, disabling Verbose and Debug (3) leaves 252.
  options.SetLogLevel(VLogImpl::kInitialLevel);
  switch (start_level) {
    case StartLevel::Unchanged:
      break;
    case StartLevel::VerboseDebugOffInProduction:
      if (VelmoraConfig::Env::IsProduction()) options.DisableFlags(kVerboseAndDebug);
      break;
    case StartLevel::AllOutsideProduction:
      if (!VelmoraConfig::Env::IsProduction()) options.SetLogLevel(LogLevel::All);
      break;
    case StartLevel::VerboseDebugOffAlways:
      options.DisableFlags(kVerboseAndDebug);
      break;
    case StartLevel::AllAlways:
      options.EnableFlags(LogLevel::All);
      break;
  }
}

PackageLoggerSlot::PackageLoggerSlot(const PackageLoggerSpec& spec)
    : spec_(spec),
      logger_(VLogInformation{std::string(spec.organization), std::string(spec.display_name),
                              std::string(spec.documentation_link)}) {
  // The callback holds this, so the slot must stay at its address.
  core::RegisterStaticReset("support.PackageLogger." + std::string(spec.display_name), [this] { Reset(); });
}

VLogImpl& PackageLoggerSlot::Get() {
  if (!ready_.load(std::memory_order_acquire)) {
    std::lock_guard lock(mutex_);
    // Another thread may have finished the setup while this one waited for the mutex.
    if (!ready_.load(std::memory_order_relaxed)) {
      ApplyStartLevel(logger_, spec_.start_level);
      logger_.SetLogEntryLines(VLogImpl::kNoLineLimit);
      // Set last: a thread that reads true with acquire also sees the mask and line limit.
      ready_.store(true, std::memory_order_release);
    }
  }
  return logger_;
}

void PackageLoggerSlot::Reset() { ready_.store(false, std::memory_order_release); }

}  // namespace bc::support
