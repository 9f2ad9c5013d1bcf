#pragma once

#include <exception>
#include <functional>

namespace bc::async {

// Where errors that nobody awaits end up: forgotten tasks, failing
// continuations, throwing frame hooks. The default writes one line to stderr;
// the application routes it to its log console.
using UnhandledErrorHandler = std::function<void(std::exception_ptr)>;

// Installs `handler` (an empty one restores the default) and returns the previous one.
UnhandledErrorHandler SetUnhandledErrorHandler(UnhandledErrorHandler handler);

// Hands `error` to the installed handler; never throws.
void ReportUnhandledError(std::exception_ptr error) noexcept;

}  // namespace bc::async
