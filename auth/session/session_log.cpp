/*
 * Sends every message through one local Write, which fixes the logger to kSession, so callers pick
 * only the level, by the function they call. Fatal takes the same path and differs in nothing but
 * its level.
 */
#include "auth/session/session_log.h"

#include "support/package_log/package_log.h"

namespace bc::auth::session_log {
namespace {
using support::package_log::Level;
void Write(Level level, std::string_view message) {
  support::package_log::Write(support::package_log::kSession, level, message);
}
}  // namespace

void Verbose(std::string_view message) { Write(Level::Verbose, message); }
void Debug(std::string_view message) { Write(Level::Debug, message); }
void Info(std::string_view message) { Write(Level::Info, message); }
void Warning(std::string_view message) { Write(Level::Warning, message); }
void Fatal(std::string_view message) { Write(Level::Fatal, message); }

}  // namespace bc::auth::session_log
