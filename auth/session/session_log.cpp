#include "auth/session/session_log.h"

namespace bc::auth::session_log {

void Verbose(std::string_view) {}
void Debug(std::string_view) {}
void Info(std::string_view) {}
void Warning(std::string_view) {}
void Fatal(std::string_view) {}

}  // namespace bc::auth::session_log
