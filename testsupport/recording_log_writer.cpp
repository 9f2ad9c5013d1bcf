/*
 * Collects log events in memory and can route the ambient root logger into that collection for a
 * scope. The writer is shared between the scope object and the logger built on it, so messages
 * stay readable through the scope.
 */
#include "testsupport/recording_log_writer.h"

#include <utility>

#include "backend/core/log/nim_log.h"

namespace bc::testsupport {
void RecordingLogWriter::Write(const std::string& /*formattedResult*/, const backend::LogEvent& source) {
  std::lock_guard lock(mutex_);
  events_.push_back(source);
}

std::vector<std::string> RecordingLogWriter::Messages() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> messages;
  for (const auto& event : events_) messages.push_back(event.message);
  return messages;
}

std::vector<backend::LogEvent> RecordingLogWriter::Events() const {
  std::lock_guard lock(mutex_);
  return events_;
}

std::shared_ptr<backend::ILogger> LoggerWritingTo(std::shared_ptr<RecordingLogWriter> writer) {
  backend::Logger::Builder builder;
  builder.AddWriter(std::move(writer));
  return builder.Build();
}

// `previous_` is initialised after `writer_`, as they are declared, because the exchange needs the
// writer to exist already.
RecordingRootLogger::RecordingRootLogger()
    : writer_(std::make_shared<RecordingLogWriter>()),
      previous_(backend::NimLog::ExchangeRootLogger(LoggerWritingTo(writer_))) {}

// Scopes that overlap must end in reverse order, or an outer root is replaced by an inner one.
RecordingRootLogger::~RecordingRootLogger() { backend::NimLog::ExchangeRootLogger(previous_); }

}  // namespace bc::testsupport
