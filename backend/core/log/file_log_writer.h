#pragma once

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "backend/core/log/log_writer.h"
#include "backend/core/log/rolling_interval.h"
#include "platform/async/task.h"

namespace bc::backend {

// Appends records, one per line, to a file per rolling interval named
// prefix + interval start + suffix in `directory` (made when missing).
// Write returns at its first wait: with a free lock the line is written on
// the calling thread; behind a busy lock the rest runs on the worker pool,
// lines keeping the order of the calls. No error reaches the caller: each
// goes to the error stream (standard error unless given), and the next
// record tries again. Writes still in flight outlive the writer; a given
// error stream must outlive them too (await DisposeAsync first).
class FileLogWriter : public ILogWriter {
 public:
  FileLogWriter(std::shared_ptr<const ILogFormatter> formatter, RollingInterval rollingInterval,
                std::filesystem::path directory, std::string prefix = {}, std::string suffix = {},
                std::ostream& errors = std::cerr);
  ~FileLogWriter() override;
  FileLogWriter(const FileLogWriter&) = delete;
  FileLogWriter& operator=(const FileLogWriter&) = delete;

  const ILogFormatter& Formatter() const override { return *formatter_; }
  using ILogWriter::Write;
  void Write(const std::string& formattedResult, const LogEvent& source) override;

  LogWriterDisposal Disposal() const override { return LogWriterDisposal::DisposeAsync; }
  // Waits for the writes queued before it, closes the file and ends the
  // writer: later writes report an error. Every call returns the same task.
  async::Task<void> DisposeAsync() override;

 private:
  struct State;

  static async::Task<void> RunWrite(std::shared_ptr<State> state, std::string text, core::DateTime timestamp);
  static async::Task<void> RunDispose(std::shared_ptr<State> state);

  std::shared_ptr<const ILogFormatter> formatter_;
  std::shared_ptr<State> state_;
};

}  // namespace bc::backend
