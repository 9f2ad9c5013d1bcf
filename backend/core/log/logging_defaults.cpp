/*
 * Keeps a table of candidate default writers and formatters, grouped by module, and picks the best
 * one for the environment the process runs in. The core's console candidates are entered when the
 * process table is first used, and other modules add theirs through Add. A lookup copies the
 * matching candidates under the lock, reads them without it, sorts them by priority and returns
 * the first. The two Default methods at the end run that lookup for their own kind.
 */
#include "backend/core/log/logging_defaults.h"

#include <algorithm>

#include "backend/core/common/service_variables.h"
#include "backend/core/log/console_log_writer.h"
#include "backend/core/log/lazy_default.h"
#include "backend/core/log/local_console_log_formatter.h"
#include "backend/core/log/local_console_log_writer.h"
#include "platform/core/errors.h"
#include "platform/core/statics.h"

namespace bc::backend {
namespace {

// The two largest 32-bit values, so a candidate added with any smaller priority beats the core's
// own.
constexpr std::int32_t kLast = 2147483647;
constexpr std::int32_t kNextToLast = 2147483646;

// Declared without a general body, so a new kind needs its own specialization before Find can name
// it in its error message.
template <typename K>
constexpr std::string_view KindName();
template <>
constexpr std::string_view KindName<ILogWriter>() {
  return "bc::backend::ILogWriter";
}
template <>
constexpr std::string_view KindName<ILogFormatter>() {
  return "bc::backend::ILogFormatter";
}

// The two writers carry swapped priorities. Hosted, ConsoleLogWriter has 2147483646 against
// 2147483647 and wins; otherwise LocalConsoleLogWriter has the lower number and wins. The
// formatter is the core's only one, so its priorities matter only against other modules.
void AddCoreCandidates(LoggingDefaults& defaults) {
  defaults.Add(kCoreLoggingModule, LoggingDefaultCandidate<ILogWriter>{"ConsoleLogWriter.Default", kLast, kNextToLast,
                                                                      [] { return ConsoleLogWriter::Default(); }});
  defaults.Add(kCoreLoggingModule,
               LoggingDefaultCandidate<ILogFormatter>{"LocalConsoleLogFormatter.Default", kNextToLast, kLast,
                                                      [] { return LocalConsoleLogFormatter::Default(); }});
  defaults.Add(kCoreLoggingModule,
               LoggingDefaultCandidate<ILogWriter>{"LocalConsoleLogWriter.Default", kNextToLast, kLast,
                                                   [] { return LocalConsoleLogWriter::Default(); }});
}

}  // namespace

LoggingDefaults& LoggingDefaults::Process() {
  // The table holds a mutex and so can be neither copied nor moved; this wrapper fills it in place
  // during the thread-safe initialization of the static.
  struct Filled {
    LoggingDefaults table;
    Filled() { AddCoreCandidates(table); }
  };
  static Filled process;
  static const core::StaticReset reset{"backend::LoggingDefaults::Process", [] {
                                         process.table.Clear();
                                         AddCoreCandidates(process.table);
                                       }};
  return process.table;
}

// These accessors map a kind to its list and take no lock, so the caller must already hold the
// mutex. The specializations must stand before the templates below that use them.
template <>
std::vector<LoggingDefaults::Module<ILogWriter>>& LoggingDefaults::ModulesOf<ILogWriter>() {
  return writers_;
}
template <>
std::vector<LoggingDefaults::Module<ILogFormatter>>& LoggingDefaults::ModulesOf<ILogFormatter>() {
  return formatters_;
}
template <>
const std::vector<LoggingDefaults::Module<ILogWriter>>& LoggingDefaults::ModulesOf<ILogWriter>() const {
  return writers_;
}
template <>
const std::vector<LoggingDefaults::Module<ILogFormatter>>& LoggingDefaults::ModulesOf<ILogFormatter>() const {
  return formatters_;
}

template <typename K>
void LoggingDefaults::AddTo(std::string_view module, LoggingDefaultCandidate<K> candidate) {
  std::lock_guard lock(mutex_);
  auto& modules = ModulesOf<K>();
  auto found = std::find_if(modules.begin(), modules.end(), [&](const auto& m) { return m.name == module; });
  // insert returns the position of the new entry, so the iterator is valid for the push whether or
  // not the module existed. Candidates are not checked for duplicates.
  if (found == modules.end()) found = modules.insert(modules.end(), Module<K>{std::string(module), {}});
  found->candidates.push_back(std::move(candidate));
}

void LoggingDefaults::Add(std::string_view module, LoggingDefaultCandidate<ILogWriter> candidate) {
  AddTo(module, std::move(candidate));
}

void LoggingDefaults::Add(std::string_view module, LoggingDefaultCandidate<ILogFormatter> candidate) {
  AddTo(module, std::move(candidate));
}

bool LoggingDefaults::HasModule(std::string_view module) const {
  std::lock_guard lock(mutex_);
  const auto named = [&](const auto& m) { return m.name == module; };
  // A module counts as present if it has added a candidate of either kind.
  return std::any_of(writers_.begin(), writers_.end(), named) ||
         std::any_of(formatters_.begin(), formatters_.end(), named);
}

void LoggingDefaults::Clear() {
  std::lock_guard lock(mutex_);
  writers_.clear();
  formatters_.clear();
}

template <typename K>
std::vector<std::shared_ptr<K>> LoggingDefaults::FindAll(bool hosted,
                                                         const std::vector<std::string>& moduleNames) const {
  std::vector<std::string> order;
  for (const std::string& name : moduleNames) order.push_back(name);
  order.emplace_back(kCoreLoggingModule);
  order.emplace_back(kClientLoggingModule);

  // Copied out, so that reading a candidate (which may look up another
  // default) runs without the table's lock.
  std::vector<LoggingDefaultCandidate<K>> searched;
  {
    std::lock_guard lock(mutex_);
    // These views point into the strings of `order`, which must stay unchanged while the loop
    // runs. A repeated name keeps its first position: a caller naming Nimbrel.V2.Core and then X
    // gets Core, X, Client.
    std::vector<std::string_view> seen;
    for (const std::string& name : order) {
      if (std::find(seen.begin(), seen.end(), name) != seen.end()) continue;
      seen.push_back(name);
      const auto& modules = ModulesOf<K>();
      const auto module = std::find_if(modules.begin(), modules.end(), [&](const auto& m) { return m.name == name; });
      if (module == modules.end()) continue;
      searched.insert(searched.end(), module->candidates.begin(), module->candidates.end());
    }
  }

  std::vector<std::pair<std::int32_t, std::shared_ptr<K>>> found;
  // Reads every candidate, not just the likely winner, so even a lookup for a single default may
  // create instances that it then discards.
  for (const auto& candidate : searched) {
    std::shared_ptr<K> value;
    try {
      value = candidate.read();
    } catch (...) {
      continue;  // a candidate that cannot be made is no candidate
    }
    if (value) found.emplace_back(hosted ? candidate.gcpPriority : candidate.normalPriority, std::move(value));
  }
  // Compares priorities only, and the sort must be stable so that ties keep the search order: at
  // equal priority a module named by the caller comes before the core's candidate, and the core's
  // before the client's.
  std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::shared_ptr<K>> values;
  values.reserve(found.size());
  for (auto& [priority, value] : found) values.push_back(std::move(value));
  return values;
}

// Fails only when no candidate gave an instance, for example with "can not found default
// 'bc::backend::ILogWriter' object".
template <typename K>
std::shared_ptr<K> LoggingDefaults::Find(bool hosted, const std::vector<std::string>& moduleNames) const {
  auto all = FindAll<K>(hosted, moduleNames);
  if (all.empty()) {
    std::string message = "can not found default '";
    message += KindName<K>();
    message += "' object";
    throw core::Exception(message);
  }
  return all.front();
}

// The template bodies exist only in this file, so other files link against these instantiations; a
// further kind needs its own lines here.
template std::vector<std::shared_ptr<ILogWriter>> LoggingDefaults::FindAll<ILogWriter>(
    bool, const std::vector<std::string>&) const;
template std::vector<std::shared_ptr<ILogFormatter>> LoggingDefaults::FindAll<ILogFormatter>(
    bool, const std::vector<std::string>&) const;
template std::shared_ptr<ILogWriter> LoggingDefaults::Find<ILogWriter>(bool, const std::vector<std::string>&) const;
template std::shared_ptr<ILogFormatter> LoggingDefaults::Find<ILogFormatter>(bool,
                                                                             const std::vector<std::string>&) const;

std::shared_ptr<ILogWriter> ILogWriter::Default() {
  // No module names are passed, so only the core's and the client's modules are searched. The
  // hosted flag is read when the lambda runs, not when it is created.
  static LazyDefault<std::shared_ptr<ILogWriter>> instance{
      "backend::ILogWriter::Default",
      [] { return LoggingDefaults::Process().Find<ILogWriter>(ServiceVariables::RunOnGcp()); }};
  return instance.Get();
}

std::shared_ptr<ILogFormatter> ILogFormatter::Default() {
  static LazyDefault<std::shared_ptr<ILogFormatter>> instance{
      "backend::ILogFormatter::Default",
      [] { return LoggingDefaults::Process().Find<ILogFormatter>(ServiceVariables::RunOnGcp()); }};
  return instance.Get();
}

}  // namespace bc::backend
