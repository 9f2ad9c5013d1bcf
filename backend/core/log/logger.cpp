#include "backend/core/log/logger.h"

#include <algorithm>
#include <functional>
#include <thread>

#include "platform/core/device_clock.h"
#include "platform/core/errors.h"

namespace bc::backend {

std::string ILogger::Path() const {
  std::string path;
  for (const ILogger* logger : GetLoggers()) {
    if (!logger->Name()) continue;
    path += "/" + *logger->Name();
  }
  return path.empty() ? "/" : path;
}

std::vector<const ILogger*> ILogger::GetLoggers() const {
  std::vector<const ILogger*> chain;
  for (const ILogger* logger = this; logger != nullptr; logger = logger->Parent().get()) chain.push_back(logger);
  std::reverse(chain.begin(), chain.end());
  return chain;
}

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
  if (!IsEnabled(level)) return;
  LogEvent record;
  record.timestamp = core::DeviceClock::UtcNow();
  record.level = level;
  record.category = Name();
  record.categoryPath = Path();
  record.message = std::string(message);
  record.parameters = GetAllParameters(parameters);
  record.exception = std::move(exception);
  record.threadId = std::hash<std::thread::id>{}(std::this_thread::get_id());
  record.accountId = AccountId();
  record.location = location;
  record.logLayer = layer;
  for (const auto& writer : Writers()) writer->Write(record);
}

Logger::Builder Logger::Builder::FromParent(std::shared_ptr<const ILogger> parent, std::optional<std::string> name) {
  if (!parent) throw core::ArgumentNullException("Value cannot be null. (Parameter 'parent')");
  Builder builder;
  builder.minimumLevel = parent->MinimumLevel();
  builder.writers = parent->Writers();
  builder.accountId = parent->AccountId();
  builder.parent = std::move(parent);
  builder.name = std::move(name);
  return builder;
}

Logger::Builder& Logger::Builder::AddWriter(std::shared_ptr<ILogWriter> writer) {
  if (!writer) throw core::ArgumentNullException("Value cannot be null. (Parameter 'writer')");
  if (!writers) writers.emplace();
  writers->push_back(std::move(writer));
  return *this;
}

Logger::Builder& Logger::Builder::AddParameters(const std::optional<core::Json>& more) {
  if (!more || more->is_null()) return *this;
  if (!parameters) parameters = core::Json::object();
  MergeParameters(*parameters, *more);
  return *this;
}

std::shared_ptr<ILogger> Logger::Builder::Build() const {
  if (!writers) throw core::ArgumentNullException("Value cannot be null. (Parameter 'Writers')");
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
  static const std::shared_ptr<ILogger> instance = Builder{}.AddWriter(ILogWriter::Default()).Build();
  return instance;
}

std::optional<std::string> Logger::AccountId() const {
  if (account_id_) return account_id_;
  return parent_ ? parent_->AccountId() : std::nullopt;
}

std::shared_ptr<ILogger> Logger::CreateChild(std::optional<std::string> name, std::optional<core::Json> parameters,
                                             std::vector<std::shared_ptr<ILogWriter>> writers) const {
  Builder builder = Builder::FromParent(shared_from_this(), std::move(name));
  builder.writers = std::move(writers);
  builder.AddParameters(parameters);
  return builder.Build();
}

}  // namespace bc::backend
