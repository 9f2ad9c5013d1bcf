#pragma once

#include <memory>
#include <optional>
#include <string>

#include "backend/core/log/logger.h"
#include "platform/core/json.h"

namespace bc::backend {

// Makes a logger the ambient one of the current asynchronous flow until the
// scope is closed: work continued or started inside the flow logs to it.
// Scopes nest and are closed in reverse order by the code that opened them.
class LoggerScope {
 public:
  // The ambient logger: the innermost open scope's, else the root.
  static std::shared_ptr<ILogger> Current();

  // A scope on a child of the current logger.
  static LoggerScope Create(std::optional<std::string> name, std::optional<core::Json> parameters);
  // A scope on `logger`, or on its unnamed child carrying `parameters`
  // (none or JSON null: the logger itself). A null logger is an argument error.
  static LoggerScope Create(std::shared_ptr<ILogger> logger, std::optional<core::Json> parameters);

  LoggerScope(LoggerScope&& other) noexcept;
  LoggerScope& operator=(LoggerScope&&) = delete;
  LoggerScope(const LoggerScope&) = delete;
  ~LoggerScope() { Dispose(); }

  const std::shared_ptr<ILogger>& Logger() const { return logger_; }
  void Dispose();

 private:
  explicit LoggerScope(std::shared_ptr<ILogger> logger);

  std::shared_ptr<ILogger> logger_;
  std::optional<std::shared_ptr<ILogger>> previous_;
  bool open_ = false;
};

}  // namespace bc::backend
