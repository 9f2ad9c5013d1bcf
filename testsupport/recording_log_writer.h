#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "backend/core/log/logger.h"

namespace bc::testsupport {

// A backend log writer that keeps each record's message, from any thread.
class RecordingLogWriter final : public backend::ILogWriter {
 public:
  const backend::ILogFormatter& Formatter() const override { return formatter_; }
  using ILogWriter::Write;
  void Write(const std::string& formattedResult, const backend::LogEvent& source) override;

  std::vector<std::string> Messages() const;
  std::vector<backend::LogEvent> Events() const;

 private:
  class MessageFormatter final : public backend::ILogFormatter {
   public:
    std::string ToString(const backend::LogEvent& e) const override { return e.message; }
  };

  MessageFormatter formatter_;
  mutable std::mutex mutex_;
  std::vector<backend::LogEvent> events_;
};

// A logger writing to `writer` only.
std::shared_ptr<backend::ILogger> LoggerWritingTo(std::shared_ptr<RecordingLogWriter> writer);

// Makes a logger writing to a new recording writer the ambient root for the
// scope's lifetime.
class RecordingRootLogger {
 public:
  RecordingRootLogger();
  ~RecordingRootLogger();
  RecordingRootLogger(const RecordingRootLogger&) = delete;
  RecordingRootLogger& operator=(const RecordingRootLogger&) = delete;

  std::vector<std::string> Messages() const { return writer_->Messages(); }

 private:
  std::shared_ptr<RecordingLogWriter> writer_;
  std::shared_ptr<backend::ILogger> previous_;
};

}  // namespace bc::testsupport
