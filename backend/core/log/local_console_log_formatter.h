#pragma once

#include <memory>
#include <string>

#include "backend/core/log/date_time_pattern.h"
#include "backend/core/log/log_writer.h"

namespace bc::backend {

// The developer console line:
// "HH:mm:ss.fff | <level> | [<layer>] <category> | <message>", then
// " (<caller tag>)", " " and the parameters as indented JSON, and the
// error's full text on a line of its own, each when there is one. The time
// is the device's local time.
class LocalConsoleLogFormatter : public ILogFormatter {
 public:
  std::string ToString(const LogEvent& logEvent) const override;
  static std::shared_ptr<LocalConsoleLogFormatter> Default();

 private:
  DateTimePattern clock_{"HH:mm:ss.fff"};
};

}  // namespace bc::backend
