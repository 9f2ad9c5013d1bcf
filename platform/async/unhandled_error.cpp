/*
 * Routes errors to one replaceable, process-wide handler, or to a line on stderr when none is set.
 * Installing, resetting and reporting lock the same slot, but reporting copies the handler out
 * before calling it.
 */
#include "platform/async/unhandled_error.h"

#include <fmt/format.h>

#include <cstdio>
#include <mutex>
#include <utility>

#include "platform/core/errors.h"
#include "platform/core/statics.h"

namespace bc::async {
namespace {

void WriteToStderr(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    fmt::print(stderr, "Unhandled error in a task: {}: {}\n", core::ExceptionTypeName(e), e.what());
  } catch (...) {
    fmt::print(stderr, "Unhandled error in a task: unknown error\n");
  }
}

struct HandlerSlot {
  std::mutex mutex;
  UnhandledErrorHandler handler;
};

HandlerSlot& Slot() {
  static HandlerSlot slot;
  return slot;
}

const core::StaticReset reset_handler{"async.UnhandledErrorHandler", [] {
                                        std::lock_guard lock(Slot().mutex);
                                        Slot().handler = nullptr;
                                      }};

}  // namespace

UnhandledErrorHandler SetUnhandledErrorHandler(UnhandledErrorHandler handler) {
  std::lock_guard lock(Slot().mutex);
  // After the swap the parameter holds the previous handler, empty if the default was in use.
  std::swap(Slot().handler, handler);
  return handler;
}

void ReportUnhandledError(std::exception_ptr error) noexcept {
  if (!error) return;
  UnhandledErrorHandler handler;
  {
    std::lock_guard lock(Slot().mutex);
    // The copy lets the handler run unlocked, so it may itself install another handler without
    // deadlocking.
    handler = Slot().handler;
  }
  try {
    if (handler) {
      handler(error);
    } else {
      WriteToStderr(error);
    }
  } catch (...) {
    WriteToStderr(std::current_exception());
  }
}

}  // namespace bc::async
