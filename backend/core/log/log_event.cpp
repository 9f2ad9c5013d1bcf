/*
 * Supplies what a log record says of its origin: a short caller tag and a small thread number.
 * CallerTag builds the tag text and passes it to Intern, which returns the pooled copy if an equal
 * one exists and stores a new one otherwise.
 */
#include "backend/core/log/log_event.h"

#include <fmt/format.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <set>
#include <string_view>

#include "platform/core/statics.h"

namespace bc::backend {
namespace {

// Orders the shared strings by their text and not by pointer. Being transparent, it lets `find`
// take a string_view, so a lookup needs no new shared string.
struct SharedTextLess {
  using is_transparent = void;
  static std::string_view View(const std::shared_ptr<const std::string>& text) { return *text; }
  static std::string_view View(std::string_view text) { return text; }
  template <typename A, typename B>
  bool operator()(const A& a, const B& b) const {
    return View(a) < View(b);
  }
};

struct CallerTagPool {
  std::mutex mutex;
  std::set<std::shared_ptr<const std::string>, SharedTextLess> tags;
};

CallerTagPool& Pool() {
  static CallerTagPool pool;
  // Records made before a reset keep their own shares of the texts.
  static const core::StaticReset reset{"backend::LogEvent::CallerTagPool", [] {
                                         std::lock_guard lock(pool.mutex);
                                         pool.tags.clear();
                                       }};
  return pool;
}

std::shared_ptr<const std::string> Intern(const std::string& tag) {
  auto& pool = Pool();
  std::lock_guard lock(pool.mutex);
  if (const auto found = pool.tags.find(std::string_view(tag)); found != pool.tags.end()) return *found;
  return *pool.tags.insert(std::make_shared<const std::string>(tag)).first;
}

}  // namespace

std::shared_ptr<const std::string> LogEvent::CallerTag() const {
  if (filePath == nullptr) return nullptr;
  const std::string_view path = filePath;
  const auto slash = path.find_last_of("/\\");
  const std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
  return Intern(fmt::format("{}:{}", file, lineNumber));
}

std::int32_t CurrentLogThreadId() {
  static std::atomic<std::int32_t> last{0};
  // Runs once per thread, at its first call; the first thread gets 1.
  thread_local const std::int32_t id = ++last;
  return id;
}

}  // namespace bc::backend
