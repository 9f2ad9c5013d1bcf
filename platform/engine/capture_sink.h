#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/log_console.h"

namespace bc::engine {

// Keeps every entry it receives, for tests to inspect.
class CaptureSink : public ILogSink {
 public:
  void Write(const LogEntry& entry) override;

  std::vector<LogEntry> Entries() const;
  std::vector<std::string> Messages() const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<LogEntry> entries_;
};

// While alive, the console writes only to its capture sink (nothing is
// printed); on destruction the default printing sink is back.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogEntry> Entries() const { return sink_->Entries(); }
  std::vector<std::string> Messages() const { return sink_->Messages(); }
  // Whether any captured message contains `text`.
  bool Contains(std::string_view text) const {
    for (const auto& message : Messages()) {
      if (message.find(text) != std::string::npos) return true;
    }
    return false;
  }
  void Clear() { sink_->Clear(); }

 private:
  std::shared_ptr<CaptureSink> sink_;
};

}  // namespace bc::engine
