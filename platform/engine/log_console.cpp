/*
 * Sends log entries to a process-wide list of sinks. The Log functions build a LogEntry through
 * WriteWith and end in LogConsole::Write, which copies the list under its mutex and calls the
 * sinks after releasing it. The functions that add, remove or restore sinks change the same list
 * under the same mutex.
 */
#include "platform/engine/log_console.h"

#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/core/errors.h"
#include "platform/core/statics.h"

namespace bc::engine {
namespace {

struct SinkList {
  std::mutex mutex;
  std::vector<std::pair<SinkId, std::shared_ptr<ILogSink>>> sinks;
  // Incremented before use, so the first id is 1. Restore does not set it back, so an id from
  // before a restore cannot match a sink added later.
  SinkId last_id = 0;

  SinkList() { Restore(); }
  void Restore() {
    std::lock_guard lock(mutex);
    sinks.clear();
    sinks.emplace_back(++last_id, std::make_shared<StandardStreamSink>());
  }
};

// The list is built on first use, so logging works even from another file's static initialisation.
// The reset calls Sinks() again, so it must not run before this first call has returned.
SinkList& Sinks() {
  static SinkList list;
  static core::StaticReset reset{"engine.LogConsole", [] { Sinks().Restore(); }};
  return list;
}

void WriteWith(LogSeverity severity, std::string_view message, LogContext context,
               const std::source_location& location) {
  // The location is handed on from the public function's default argument. Taking
  // std::source_location::current() here would name this file and not the caller.
  LogConsole::Write(LogEntry{severity, std::string(message), context, location});
}

}  // namespace

void LogConsole::Log(std::string_view message, LogContext context, std::source_location location) {
  WriteWith(LogSeverity::Log, message, context, location);
}

void LogConsole::LogWarning(std::string_view message, LogContext context, std::source_location location) {
  WriteWith(LogSeverity::Warning, message, context, location);
}

void LogConsole::LogError(std::string_view message, LogContext context, std::source_location location) {
  WriteWith(LogSeverity::Error, message, context, location);
}

void LogConsole::LogException(const std::exception& error, LogContext context, std::source_location location) {
  std::string text(core::ExceptionTypeName(error));
  text += ": ";
  text += error.what();
  WriteWith(LogSeverity::Exception, text, context, location);
}

void LogConsole::LogException(std::exception_ptr error, LogContext context, std::source_location location) {
  // std::rethrow_exception must not be given a null pointer.
  if (!error) return;
  // Rethrowing is the way to look inside an exception_ptr. A thrown value not derived from
  // std::exception, such as an int, ends in the catch-all.
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    LogException(e, context, location);
  } catch (...) {
    WriteWith(LogSeverity::Exception, "Exception: unknown error", context, location);
  }
}

void LogConsole::Write(const LogEntry& entry) {
  auto& list = Sinks();
  // The copies let a sink log or change the sink list without locking the mutex twice. They also
  // keep a sink alive until its call ends, so it can still receive this entry after RemoveSink has
  // returned.
  std::vector<std::shared_ptr<ILogSink>> targets;
  {
    std::lock_guard lock(list.mutex);
    targets.reserve(list.sinks.size());
    for (const auto& [id, sink] : list.sinks) targets.push_back(sink);
  }
  for (const auto& sink : targets) sink->Write(entry);
}

SinkId LogConsole::AddSink(std::shared_ptr<ILogSink> sink) {
  auto& list = Sinks();
  std::lock_guard lock(list.mutex);
  const SinkId id = ++list.last_id;
  list.sinks.emplace_back(id, std::move(sink));
  return id;
}

bool LogConsole::RemoveSink(SinkId id) {
  auto& list = Sinks();
  std::lock_guard lock(list.mutex);
  for (auto it = list.sinks.begin(); it != list.sinks.end(); ++it) {
    if (it->first == id) {
      // Erasing invalidates the iterator, so the loop must end here.
      list.sinks.erase(it);
      return true;
    }
  }
  return false;
}

void LogConsole::RemoveAllSinks() {
  auto& list = Sinks();
  std::lock_guard lock(list.mutex);
  // With no sinks, Write delivers an entry to nobody and keeps no copy for later.
  list.sinks.clear();
}

void LogConsole::RestoreDefaultSinks() { Sinks().Restore(); }

std::string_view SeverityName(LogSeverity severity) {
  switch (severity) {
    case LogSeverity::Log: return "Log";
    case LogSeverity::Warning: return "Warning";
    case LogSeverity::Error: return "Error";
    case LogSeverity::Exception: return "Exception";
  }
  return "Log";
}

void StandardStreamSink::Write(const LogEntry& entry) {
  if (entry.severity == LogSeverity::Log) {
    std::fprintf(stdout, "%s\n", entry.message.c_str());
    // stdout may be buffered when redirected; flushing each line keeps its order relative to
    // stderr.
    std::fflush(stdout);
    return;
  }
  const auto name = SeverityName(entry.severity);
  std::fprintf(stderr, "[%.*s] %s\n", static_cast<int>(name.size()), name.data(), entry.message.c_str());
}

}  // namespace bc::engine
