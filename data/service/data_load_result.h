/*
 * Carries outcomes out of hooks and loads: a hook's result is judged by its message alone, while a
 * whole load keeps its flag apart from its texts.
 */
#pragma once

#include <string>

namespace bc::data {

// Outcome of a post-load or validation hook.
class DataLoadResult {
 public:
  static const DataLoadResult& Success() {
    static const DataLoadResult success;
    return success;
  }
  static DataLoadResult Fail(std::string message) { return DataLoadResult(std::move(message)); }

  const std::string& Message() const { return message_; }
  // Empty text means success, so Fail needs a non-empty message to count as a failure.
  bool IsSuccess() const { return message_.empty(); }

 private:
  DataLoadResult() = default;
  explicit DataLoadResult(std::string message) : message_(std::move(message)) {}
  std::string message_;
};

// Outcome of a whole load.
struct LoadResult {
  bool Success = false;
  std::string WarningMessage;
  std::string ErrorMessage;

  bool HasWarning() const { return !WarningMessage.empty(); }
  explicit operator bool() const { return Success; }
};

}  // namespace bc::data
