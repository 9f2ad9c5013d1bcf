#pragma once

#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "backend/core/log/log_level.h"
#include "backend/core/log/log_writer.h"
#include "platform/async/task.h"
#include "platform/core/json.h"

namespace bc::backend {

using LogWriters = std::vector<std::shared_ptr<ILogWriter>>;

// A node of the logger tree: a name, optional JSON parameters, a minimum
// level and its writers. A child starts from its parent's level, writers and
// account id. Loggers do not change once built, their account id aside
// (kept behind a lock), so they are read from any thread.
class ILogger : public std::enable_shared_from_this<ILogger> {
 public:
  virtual ~ILogger() = default;

  virtual const std::optional<std::string>& Name() const = 0;
  virtual const std::optional<core::Json>& Parameters() const = 0;
  virtual LogLevel MinimumLevel() const = 0;
  virtual std::shared_ptr<const ILogger> Parent() const = 0;
  virtual const LogWriters& Writers() const = 0;
  // The logger's own account id, else its parent's.
  virtual std::optional<std::string> AccountId() const = 0;
  // Sets the logger's own account id only; children made while it was
  // unset read it through their parent.
  virtual void SetAccountId(std::optional<std::string> accountId) = 0;
  virtual std::shared_ptr<ILogger> CreateChild(std::optional<std::string> name, std::optional<core::Json> parameters,
                                               LogWriters writers) const = 0;

  std::shared_ptr<ILogger> CreateChild(std::optional<std::string> name, std::optional<core::Json> parameters) const {
    return CreateChild(std::move(name), std::move(parameters), Writers());
  }
  bool IsEnabled(LogLevel level) const { return static_cast<int>(level) >= static_cast<int>(MinimumLevel()); }
  // "/" and the names from the root down, a missing name skipped.
  std::string Path() const;
  // This logger's identity as 8 upper-case hex digits, stable for its life.
  std::string Hash() const;
  // "/" and the hashes of the chain from the root down.
  std::string HashPath() const;
  // {"Path", "HashPath", "Parameters", "AccountId"}, nulls written.
  core::Json AsParameter() const;
  // The chain from the root down to this logger.
  std::vector<const ILogger*> GetLoggers() const;
  // The parameters of the chain, root first, then `additional`, merged into
  // a new object; none when all are none.
  std::optional<core::Json> GetAllParameters(const std::optional<core::Json>& additional) const;

  // The single write path; nothing is computed below the minimum level.
  void WriteLogEvent(LogLayer layer, LogLevel level, std::string_view message,
                     const std::optional<core::Json>& parameters, std::exception_ptr exception,
                     std::source_location location) const;

  void Write(LogLevel level, std::string_view message, const std::optional<core::Json>& parameters = std::nullopt,
             std::exception_ptr exception = nullptr,
             std::source_location location = std::source_location::current()) const {
    WriteLogEvent(LogLayer::Game, level, message, parameters, exception, location);
  }
  void InternalWrite(LogLevel level, std::string_view message,
                     const std::optional<core::Json>& parameters = std::nullopt,
                     std::exception_ptr exception = nullptr,
                     std::source_location location = std::source_location::current()) const {
    WriteLogEvent(LogLayer::Nimbrel, level, message, parameters, exception, location);
  }

#define BC_BACKEND_LEVEL_METHOD_(Method, Layer, Level)                                                      \
  void Method(std::string_view message, const std::optional<core::Json>& parameters = std::nullopt,        \
              std::exception_ptr exception = nullptr,                                                       \
              std::source_location location = std::source_location::current()) const {                     \
    WriteLogEvent(LogLayer::Layer, LogLevel::Level, message, parameters, exception, location);              \
  }
  BC_BACKEND_LEVEL_METHOD_(Trace, Game, Trace)
  BC_BACKEND_LEVEL_METHOD_(Debug, Game, Debug)
  BC_BACKEND_LEVEL_METHOD_(Info, Game, Info)
  BC_BACKEND_LEVEL_METHOD_(Warn, Game, Warn)
  BC_BACKEND_LEVEL_METHOD_(Error, Game, Error)
  BC_BACKEND_LEVEL_METHOD_(Fatal, Game, Fatal)
  BC_BACKEND_LEVEL_METHOD_(InternalTrace, Nimbrel, Trace)
  BC_BACKEND_LEVEL_METHOD_(InternalDebug, Nimbrel, Debug)
  BC_BACKEND_LEVEL_METHOD_(InternalInfo, Nimbrel, Info)
  BC_BACKEND_LEVEL_METHOD_(InternalWarn, Nimbrel, Warn)
  BC_BACKEND_LEVEL_METHOD_(InternalError, Nimbrel, Error)
  BC_BACKEND_LEVEL_METHOD_(InternalFatal, Nimbrel, Fatal)
#undef BC_BACKEND_LEVEL_METHOD_
};

// Merges `source` into `target`: new names are appended, a null source value
// keeps the target's, objects merge recursively, arrays are concatenated and
// anything else is replaced.
void MergeParameters(core::Json& target, const core::Json& source);

// True when `expectedParent` (by identity) is `logger` or one of its ancestors.
bool IsDerivedFrom(const ILogger& logger, const ILogger* expectedParent);

// The logger of this client.
class Logger final : public ILogger {
 public:
  static constexpr LogLevel DefaultMinimumLevel = LogLevel::Info;

  // A value record: every setter returns the updated builder.
  struct Builder {
    std::shared_ptr<const ILogger> parent;
    std::optional<std::string> name;
    std::optional<LogLevel> minimumLevel;
    std::optional<LogWriters> writers;
    std::optional<core::Json> parameters;
    std::optional<std::string> accountId;

    // Starts from the parent's current level, writers and account id; a
    // null parent is an argument error.
    static Builder FromParent(std::shared_ptr<const ILogger> parent, std::optional<std::string> name);
    Builder& SetName(std::optional<std::string> value);
    // None means Info when built.
    Builder& SetMinimumLevel(std::optional<LogLevel> level);
    // The builder keeps its own list of the same writers; none is an
    // argument error.
    Builder& SetWriters(std::optional<LogWriters> value);
    Builder& AddWriter(std::shared_ptr<ILogWriter> writer);
    // Merged into the builder's own object, so the logger never shares the caller's.
    Builder& AddParameters(const std::optional<core::Json>& more);
    Builder& ForAccount(std::optional<std::string> value);
    // Missing or empty writers are argument errors.
    std::shared_ptr<Logger> Build() const;
  };

  // The root every logger of this client descends from: no name, level Info,
  // the default writer. Made once; a failure to make it is raised again.
  static std::shared_ptr<ILogger> Default();

  const std::optional<std::string>& Name() const override { return name_; }
  const std::optional<core::Json>& Parameters() const override { return parameters_; }
  LogLevel MinimumLevel() const override { return minimum_level_; }
  std::shared_ptr<const ILogger> Parent() const override { return parent_; }
  const LogWriters& Writers() const override { return writers_; }
  std::optional<std::string> AccountId() const override;
  void SetAccountId(std::optional<std::string> accountId) override;
  using ILogger::CreateChild;
  std::shared_ptr<ILogger> CreateChild(std::optional<std::string> name, std::optional<core::Json> parameters,
                                       LogWriters writers) const override;

  // Releases the writers this logger owns (all of a root's; of a child's,
  // those no ancestor holds), asynchronous releases awaited in list order.
  // Every call returns the same task; the logger keeps writing afterwards.
  async::Task<void> DisposeAsync();

 private:
  Logger() = default;
  LogWriters DisposeTargets() const;

  std::optional<core::Json> parameters_;
  std::optional<std::string> name_;
  std::shared_ptr<const ILogger> parent_;
  LogLevel minimum_level_ = DefaultMinimumLevel;
  LogWriters writers_;
  mutable std::mutex account_mutex_;
  std::optional<std::string> account_id_;
  std::mutex dispose_mutex_;
  std::optional<async::Task<void>> dispose_task_;
};

}  // namespace bc::backend
