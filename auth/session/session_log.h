#pragma once

#include <string_view>

namespace bc::auth::session_log {

// Lines of the session package's logger ("Velmora", "AuthSessionManagement").
void Verbose(std::string_view message);
void Debug(std::string_view message);
void Info(std::string_view message);
void Warning(std::string_view message);
// Writes the error's message as a Fatal line; the caller then raises it.
void Fatal(std::string_view message);

}  // namespace bc::auth::session_log
