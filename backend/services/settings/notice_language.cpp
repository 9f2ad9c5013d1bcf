/*
 * Holds one process-wide, replaceable source of the player's language code behind a mutex.
 */
#include "backend/services/settings/notice_language.h"

#include <memory>
#include <mutex>
#include <utility>

#include "platform/core/statics.h"

namespace bc::backend {

namespace {

// Function-local statics are built on first use, so the source can be installed even during
// another file's static initialization.
std::mutex& SourceMutex() {
  static std::mutex mutex;
  return mutex;
}

NoticeLanguageSource& Source() {
  static NoticeLanguageSource source;
  return source;
}

core::StaticReset reset_source{"NoticeLanguageSource", [] { SetNoticeLanguageSource({}); }};

}  // namespace

void SetNoticeLanguageSource(NoticeLanguageSource source) {
  std::scoped_lock lock(SourceMutex());
  Source() = std::move(source);
}

std::string CurrentNoticeLanguage() {
  NoticeLanguageSource source;
  {
    std::scoped_lock lock(SourceMutex());
    // Copied, so replacing the source meanwhile does not destroy the function being called.
    source = Source();
  }
  // Called outside the lock: the provider may take its own.
  return source ? source() : std::string("en");
}

}  // namespace bc::backend
