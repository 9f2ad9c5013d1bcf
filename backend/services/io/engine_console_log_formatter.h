#pragma once

#include <memory>
#include <string>

#include "backend/core/log/log_writer.h"

namespace bc::backend {

// The engine console text of a record: "[<layer>] <category> | <message>"
// and a line break, the error's full text and a line break when there is
// one, then the record's details as indented JSON (no final line break).
class EngineConsoleLogFormatter : public ILogFormatter {
 public:
  std::string ToString(const LogEvent& logEvent) const override;
  static std::shared_ptr<EngineConsoleLogFormatter> Default();
};

}  // namespace bc::backend
