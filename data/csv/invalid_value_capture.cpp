/*
 * Gathers messages about bad cell values while a table is read and reports them as one warning at
 * the end. All callers share one process-wide list and listener, guarded by a single mutex.
 * CsvConvert::DeserializeArray ends a read with ThrowIfHasValues, or with Discard when an
 * exception unwinds it, so leftovers do not join the next table's warning.
 */
#include "data/csv/invalid_value_capture.h"

#include <mutex>
#include <vector>

#include "data/csv/string_resources.h"
#include "data/csv/table_log.h"
#include "platform/core/format.h"
#include "platform/core/statics.h"

namespace bc::data::csv {
namespace {

struct CaptureState {
  std::mutex mutex;
  std::vector<std::string> messages;
  InvalidValueCapture::WarningListener listener;
};

CaptureState& State() {
  // Built on first call, so it is ready even when used during the static initialization of another
  // source file.
  static CaptureState state;
  return state;
}

const core::StaticReset kReset{"data.csv.InvalidValueCapture", [] {
                                 auto& state = State();
                                 std::lock_guard lock(state.mutex);
                                 state.messages.clear();
                                 state.listener = nullptr;
                               }};

void Add(std::string message) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  state.messages.push_back(std::move(message));
}

// An absent bound appears as empty text in the message.
std::string BoundText(std::optional<std::int64_t> bound) { return bound ? std::to_string(*bound) : std::string(); }

}  // namespace

void InvalidValueCapture::EnumParseFailed(std::string_view path, std::string_view enum_full_name,
                                          std::string_view value) {
  Add(core::Format(StringResources::EnumTryParseFailed, path, enum_full_name, value));
}

void InvalidValueCapture::TryParseFailed(std::string_view path, std::string_view type_name, std::string_view value) {
  Add(core::Format(StringResources::TryParseFailed, path, type_name, value));
}

void InvalidValueCapture::ArrayParseFailed(std::string_view row_class_name, std::string_view element_full_name,
                                           std::string_view member_name, std::string_view value) {
  Add(core::Format(StringResources::ArrayParseFailed, row_class_name, element_full_name, member_name, value));
}

void InvalidValueCapture::OutOfRange(std::string_view path, std::int64_t value, std::optional<std::int64_t> minimum,
                                     std::optional<std::int64_t> maximum) {
  Add(core::Format(StringResources::ValueOutOfRange, path, value, BoundText(minimum), BoundText(maximum)));
}

// Has no throw of its own: pending messages become one text, the headline followed by one line per
// message, which goes to the log and then to the listener.
void InvalidValueCapture::ThrowIfHasValues() {
  std::string text;
  WarningListener listener;
  {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // With nothing collected, neither the log nor the listener is called.
    if (state.messages.empty()) return;
    text = std::string(StringResources::InvalidValuesExceptionHeadline);
    for (const auto& message : state.messages) {
      text += '\n';
      text += message;
    }
    // Cleared under the same lock that read them, so a message added by another thread is either
    // in this text or kept for the next.
    state.messages.clear();
    // Copied so the call can happen after the lock is released. The mutex is not recursive, and a
    // listener that called back into this class would otherwise block on it.
    listener = state.listener;
  }
  TableLog::Warning(text);
  if (listener) listener(text);
}

void InvalidValueCapture::Discard() {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  state.messages.clear();
}

bool InvalidValueCapture::HasValues() {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  return !state.messages.empty();
}

// Replaces the previous listener; an empty one turns the callback off, while the log still gets
// the warning.
void InvalidValueCapture::SetWarningListener(WarningListener listener) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  state.listener = std::move(listener);
}

}  // namespace bc::data::csv
