#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "backend/core/log/item_trace.h"
#include "platform/core/date_time.h"
#include "platform/core/enum_names.h"

namespace bc::backend {

#define BC_BACKEND_EVENT_LOG_ENVIRONMENT(X) \
  X(Dev, 0)                                 \
  X(Qa, 1)                                  \
  X(Review, 2)                              \
  X(Prod, 3)
BC_NAMED_ENUM(EventLogEnvironment, std::int32_t, BC_BACKEND_EVENT_LOG_ENVIRONMENT)
#undef BC_BACKEND_EVENT_LOG_ENVIRONMENT

#define BC_BACKEND_EVENT_LOG_TYPE(X) \
  X(Server, 1)                       \
  X(Client, 2)
BC_NAMED_ENUM(EventLogType, std::int32_t, BC_BACKEND_EVENT_LOG_TYPE)
#undef BC_BACKEND_EVENT_LOG_TYPE

// What an event-log sink offers the backend core: the session it logs for
// and its event and item-trace writes, each answering whether it was taken.
// Declared for sinks; this client has none.
class IEventLogger {
 public:
  using Parameters = std::map<std::string, std::any>;

  virtual ~IEventLogger() = default;
  virtual std::optional<std::string> AccountId() const = 0;
  virtual std::optional<std::string> OS() const = 0;
  virtual std::optional<std::string> AppVersion() const = 0;
  virtual std::optional<std::string> Country() const = 0;
  virtual std::optional<std::string> Uuid() const = 0;
  virtual std::optional<std::string> SessionId() const = 0;
  virtual bool IsSessionActive() const = 0;
  virtual core::DateTimeOffset SessionStartedAt() const = 0;
  virtual std::int64_t SessionElapsedMilliSeconds() const = 0;
  virtual bool WriteEventLog(std::string_view eventName, const Parameters& paramDictionary) = 0;
  virtual bool WriteItemTrace(const ItemTraceValue& itemTraceValue, const Parameters& paramDictionary) = 0;
  virtual bool WriteItemTrace(const ItemTraceLogData& logData) = 0;
};

}  // namespace bc::backend
