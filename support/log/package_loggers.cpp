/*
 * Holds one slot each for the table and splash loggers, made on the first Impl call; the console
 * writer sets up the logger it owns in its constructor.
 */
#include "support/log/package_loggers.h"

#include <string>

namespace bc::support {

VLogImpl& TableLog::Impl() {
  static PackageLoggerSlot slot(kSpec);
  return slot.Get();
}

VLogImpl& splash::Logger::Impl() {
  static PackageLoggerSlot slot(kSpec);
  return slot.Get();
}

EngineConsoleLogWriter::EngineConsoleLogWriter()
    : logger_(VLogInformation{std::string(kSpec.organization), std::string(kSpec.display_name),
                              std::string(kSpec.documentation_link)}) {
  ApplyStartLevel(logger_, kSpec.start_level);
}

}  // namespace bc::support
