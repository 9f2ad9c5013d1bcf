/*
 * Turns the settings store's two-number date-time into a UTC time by adding whole milliseconds to
 * the Unix epoch. A wrong shape, a non-numeric member and a value past the bound are all reported
 * as FormatException.
 */
#include "backend/core/protocol/document_date_time.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "platform/core/errors.h"
#include "platform/core/time_span.h"

namespace bc::backend {

namespace {

// A member that is present but null is not a number and fails, unlike a missing one.
double NumberMember(const core::Json& object, const char* key) {
  const auto it = object.find(key);
  if (it == object.end()) return 0;
  if (!it->is_number()) throw core::FormatException(std::string("date-time member \"") + key + "\" is not a number");
  return it->get<double>();
}

}  // namespace

// The parts are rounded before they are added: 1.5 seconds and 600000 nanoseconds become 1500 and
// 1, so 1501 ms.
core::DateTime DocumentDateTime::Read(const core::Json& json) {
  if (!json.is_object()) {
    throw core::FormatException(std::string("a date-time must be an object of \"_seconds\" and \"_nanoseconds\", not ") +
                                json.type_name());
  }
  // std::round goes half away from zero.
  const double ms = std::round(NumberMember(json, "_seconds") * 1000.0) +
                    std::round(NumberMember(json, "_nanoseconds") / 1'000'000.0);
  // Far past the calendar's ends; the bound keeps the cast defined.
  if (!std::isfinite(ms) || std::abs(ms) > 1e15) throw core::FormatException("date-time out of range");
  // The bound above still admits about 31,700 years either way, more than the calendar holds, so
  // its range error is translated here.
  try {
    return core::DateTime::UnixEpoch() + core::TimeSpan::FromMilliseconds(static_cast<std::int64_t>(ms));
  } catch (const core::ArgumentOutOfRangeException&) {
    throw core::FormatException("date-time out of range");
  }
}

core::Json DocumentDateTime::Write(const core::DateTime&) {
  throw core::NotImplementedException("The settings date-time cannot be written.");
}

}  // namespace bc::backend
