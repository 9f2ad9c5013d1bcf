/*
 * Implements loggers that form a chain from child to parent, and the builder that makes them.
 * WriteLogEvent gathers names, hashes and parameters along the chain into one LogEvent and hands
 * it to the logger's own writers. A child made through FromParent starts with its parent's
 * writers, level and account id. Disposal leaves writers that an ancestor also holds to that
 * ancestor.
 */
#include "backend/core/log/logger.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

#include "backend/core/log/lazy_default.h"
#include "platform/core/device_clock.h"
#include "platform/core/errors.h"

namespace bc::backend {
namespace {

// Loggers live at fixed addresses while anyone holds them; the address,
// mixed down to 32 bits, is their identity value.
std::uint32_t IdentityValue(const void* object) {
  auto value = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(object));
  value ^= value >> 33;
  value *= 0xff51afd7ed558ccdULL;
  value ^= value >> 33;
  return static_cast<std::uint32_t>(value);
}

// Compares pointers, so two writers set up alike still count as different.
bool Holds(const LogWriters& writers, const std::shared_ptr<ILogWriter>& writer) {
  return std::find(writers.begin(), writers.end(), writer) != writers.end();
}

// Takes the list by value, since the coroutine needs it after the caller has returned. Writers are
// released one after another, in list order.
async::Task<void> DisposeEach(LogWriters targets) {
  for (const auto& writer : targets) {
    switch (writer->Disposal()) {
      case LogWriterDisposal::DisposeAsync: {
        auto disposal = writer->DisposeAsync();
        co_await disposal;
        break;
      }
      case LogWriterDisposal::Dispose: writer->Dispose(); break;
      case LogWriterDisposal::None: break;
    }
  }
}

}  // namespace

// Unnamed loggers are skipped: a chain of "app", an unnamed one and "net" gives "/app/net", and a
// chain without names gives "/".
std::string ILogger::Path() const {
  std::string path;
  for (const ILogger* logger : GetLoggers()) {
    if (!logger->Name()) continue;
    path += '/';
    path += *logger->Name();
  }
  return path.empty() ? "/" : path;
}

std::string ILogger::Hash() const { return fmt::format("{:08X}", IdentityValue(this)); }

// Unlike Path, this has a part for each logger in the chain, named or not.
std::string ILogger::HashPath() const {
  std::string path;
  for (const ILogger* logger : GetLoggers()) {
    path += '/';
    path += logger->Hash();
  }
  return path;
}

// Missing parameters or a missing account id appear as JSON null, so the four keys are present in
// each result.
core::Json ILogger::AsParameter() const {
  core::Json description = core::Json::object();
  description["Path"] = Path();
  description["HashPath"] = HashPath();
  description["Parameters"] = GetAllParameters(std::nullopt).value_or(core::Json());
  const auto accountId = AccountId();
  description["AccountId"] = accountId ? core::Json(*accountId) : core::Json();
  return description;
}

// Walks from this logger up and then reverses, so the root comes first and this logger last. The
// pointers own nothing and are good only while the loggers live.
std::vector<const ILogger*> ILogger::GetLoggers() const {
  std::vector<const ILogger*> chain;
  for (const ILogger* logger = this; logger != nullptr; logger = logger->Parent().get()) chain.push_back(logger);
  std::reverse(chain.begin(), chain.end());
  return chain;
}

// Merges source into target, which must be an object. Objects merge key by key, arrays are joined,
// and other values are replaced. A null adds a missing key but does not overwrite:
// {"a":1,"t":["x"]} merged with {"a":null,"t":["y"],"b":null} gives
// {"a":1,"t":["x","y"],"b":null}.
void MergeParameters(core::Json& target, const core::Json& source) {
  for (const auto& [key, value] : source.items()) {
    auto found = target.find(key);
    if (found == target.end()) {
      target[key] = value;
    } else if (value.is_null()) {
      continue;
    } else if (found->is_object() && value.is_object()) {
      MergeParameters(*found, value);
    } else if (found->is_array() && value.is_array()) {
      for (const auto& item : value) found->push_back(item);
    } else {
      *found = value;
    }
  }
}

// Goes from the root down and ends with the call's own parameters, so the nearer value wins a
// conflict. The result stays empty when no one supplies any, which lets formatters leave the
// property out.
std::optional<core::Json> ILogger::GetAllParameters(const std::optional<core::Json>& additional) const {
  std::optional<core::Json> merged;
  auto add = [&merged](const std::optional<core::Json>& candidate) {
    if (!candidate || candidate->is_null()) return;
    if (!merged) merged = core::Json::object();
    MergeParameters(*merged, *candidate);
  };
  for (const ILogger* logger : GetLoggers()) add(logger->Parameters());
  add(additional);
  return merged;
}

void ILogger::WriteLogEvent(LogLayer layer, LogLevel level, std::string_view message,
                            const std::optional<core::Json>& parameters, std::exception_ptr exception,
                            std::source_location location) const {
  // Checked first, so a disabled level costs no merging, hashing or path building.
  if (!IsEnabled(level)) return;
  LogEvent record;
  record.parameters = GetAllParameters(parameters);
  record.category = Name();
  record.categoryPath = Path();
  record.loggerHash = Hash();
  record.loggerHashPath = HashPath();
  record.accountId = AccountId();
  record.timestamp = core::DeviceClock::UtcNow();
  record.threadId = CurrentLogThreadId();
  record.level = level;
  record.message = std::string(message);
  record.exception = std::move(exception);
  record.filePath = location.file_name();
  record.lineNumber = static_cast<std::int32_t>(location.line());
  record.location = location;
  record.logLayer = layer;
  // The writers share this one record, so they see the same timestamp and parameters.
  for (const auto& writer : Writers()) writer->Write(record);
}

// The chain includes the logger itself, so a logger counts as derived from itself; a null parent
// gives false.
bool IsDerivedFrom(const ILogger& logger, const ILogger* expectedParent) {
  const auto chain = logger.GetLoggers();
  return std::find(chain.begin(), chain.end(), expectedParent) != chain.end();
}

// The values are copied now. A child whose parent has an account id keeps that id even if the
// parent's changes later; if the parent has none, the child goes on asking it.
Logger::Builder Logger::Builder::FromParent(std::shared_ptr<const ILogger> parent, std::optional<std::string> name) {
  if (!parent) throw core::ArgumentNullException::ForParameter("parent");
  Builder builder;
  builder.minimumLevel = parent->MinimumLevel();
  builder.SetWriters(parent->Writers());
  builder.accountId = parent->AccountId();
  // The pointer is moved only after the lines above have read from it.
  builder.parent = std::move(parent);
  builder.name = std::move(name);
  return builder;
}

Logger::Builder& Logger::Builder::SetName(std::optional<std::string> value) {
  name = std::move(value);
  return *this;
}

Logger::Builder& Logger::Builder::SetMinimumLevel(std::optional<LogLevel> level) {
  minimumLevel = level;
  return *this;
}

// Replaces the whole list. An empty one is accepted here but refused by Build.
Logger::Builder& Logger::Builder::SetWriters(std::optional<LogWriters> value) {
  if (!value) throw core::ArgumentNullException::ForParameter("writers");
  writers = std::move(value);
  return *this;
}

Logger::Builder& Logger::Builder::AddWriter(std::shared_ptr<ILogWriter> writer) {
  if (!writer) throw core::ArgumentNullException::ForParameter("writer");
  if (!writers) writers.emplace();
  writers->push_back(std::move(writer));
  return *this;
}

// Repeated calls add up by the rules of MergeParameters.
Logger::Builder& Logger::Builder::AddParameters(const std::optional<core::Json>& more) {
  if (!more || more->is_null()) return *this;
  if (!parameters) parameters = core::Json::object();
  MergeParameters(*parameters, *more);
  return *this;
}

Logger::Builder& Logger::Builder::ForAccount(std::optional<std::string> value) {
  accountId = std::move(value);
  return *this;
}

// Copies from the builder without changing it, so one builder can make several loggers.
std::shared_ptr<Logger> Logger::Builder::Build() const {
  if (!writers) throw core::ArgumentNullException::ForParameter("Writers");
  if (writers->empty()) throw core::ArgumentException("not allowed empty (Parameter 'Writers')");
  auto logger = std::shared_ptr<Logger>(new Logger());
  logger->parameters_ = parameters;
  logger->name_ = name;
  logger->parent_ = parent;
  logger->minimum_level_ = minimumLevel.value_or(DefaultMinimumLevel);
  logger->writers_ = *writers;
  logger->account_id_ = accountId;
  return logger;
}

std::shared_ptr<ILogger> Logger::Default() {
  static LazyDefault<std::shared_ptr<ILogger>> instance{"backend::Logger::Default", []() -> std::shared_ptr<ILogger> {
                                                          return Builder{}.AddWriter(ILogWriter::Default()).Build();
                                                        }};
  return instance.Get();
}

std::optional<std::string> Logger::AccountId() const {
  {
    // The lock is let go before the parent is asked, so no thread holds the account locks of two
    // loggers at once.
    std::lock_guard lock(account_mutex_);
    if (account_id_) return account_id_;
  }
  return parent_ ? parent_->AccountId() : std::nullopt;
}

// Setting none clears this logger's own id, and AccountId falls back to the parent's.
void Logger::SetAccountId(std::optional<std::string> accountId) {
  std::lock_guard lock(account_mutex_);
  account_id_ = std::move(accountId);
}

std::shared_ptr<ILogger> Logger::CreateChild(std::optional<std::string> name, std::optional<core::Json> parameters,
                                             LogWriters writers) const {
  // The child shares ownership of this logger, so this logger must itself be held by a shared_ptr.
  Builder builder = Builder::FromParent(shared_from_this(), std::nullopt);
  // The given writers replace the ones copied from the parent; an empty list makes Build throw.
  builder.SetName(std::move(name)).SetWriters(std::move(writers)).AddParameters(parameters);
  return builder.Build();
}

// With writers A, B, B here and A in an ancestor, only one B is returned: A is left to the
// ancestor, and the repeat would be disposed twice.
LogWriters Logger::DisposeTargets() const {
  LogWriters inherited;
  for (const ILogger* ancestor = parent_.get(); ancestor != nullptr; ancestor = ancestor->Parent().get()) {
    inherited.insert(inherited.end(), ancestor->Writers().begin(), ancestor->Writers().end());
  }
  LogWriters targets;
  for (const auto& writer : writers_) {
    if (!Holds(inherited, writer) && !Holds(targets, writer)) targets.push_back(writer);
  }
  return targets;
}

async::Task<void> Logger::DisposeAsync() {
  std::lock_guard lock(dispose_mutex_);
  // The first call fixes the targets and starts the work; later calls return the same task, so the
  // writers are not released again.
  if (!dispose_task_) {
    auto targets = DisposeTargets();
    dispose_task_ = targets.empty() ? async::CompletedTask() : DisposeEach(std::move(targets));
  }
  return *dispose_task_;
}

}  // namespace bc::backend
