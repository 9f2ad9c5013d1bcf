#pragma once

#include <functional>
#include <string_view>

namespace bc::support::package_log {

enum class Level { Verbose = 1, Debug = 2, Info = 4, Warning = 8, Error = 16, Fatal = 32 };

// Package names of the loggers that write here.
inline constexpr std::string_view kHttp = "VelmoraHttp";
inline constexpr std::string_view kTime = "VelmoraTime";
inline constexpr std::string_view kSession = "AuthSessionManagement";
inline constexpr std::string_view kFacade = "";

using Sink = std::function<void(std::string_view package, Level level, std::string_view message,
                                std::string_view member)>;

// One line of a package's logger; `member` names the writing operation.
void Write(std::string_view package, Level level, std::string_view message, std::string_view member = {});
// Whether a line of that level would be written at all.
bool IsEnabled(std::string_view package, Level level);
// Where the lines go; none drops them.
void SetSink(Sink sink);

}  // namespace bc::support::package_log
