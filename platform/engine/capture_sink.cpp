/*
 * Collects log entries in memory under one mutex. The readers return copies, so a caller can walk
 * them while other threads go on logging. LogCapture shares its sink with the console for as long
 * as it lives.
 */
#include "platform/engine/capture_sink.h"

namespace bc::engine {

void CaptureSink::Write(const LogEntry& entry) {
  std::lock_guard lock(mutex_);
  entries_.push_back(entry);
}

std::vector<LogEntry> CaptureSink::Entries() const {
  std::lock_guard lock(mutex_);
  return entries_;
}

std::vector<std::string> CaptureSink::Messages() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> messages;
  messages.reserve(entries_.size());
  for (const auto& entry : entries_) messages.push_back(entry.message);
  return messages;
}

void CaptureSink::Clear() {
  std::lock_guard lock(mutex_);
  entries_.clear();
}

LogCapture::LogCapture() : sink_(std::make_shared<CaptureSink>()) {
  LogConsole::RemoveAllSinks();
  LogConsole::AddSink(sink_);
}

// Sinks that were installed before the capture are not remembered here.
LogCapture::~LogCapture() { LogConsole::RestoreDefaultSinks(); }

}  // namespace bc::engine
