/*
 * Installs a handler that passes errors left unhandled by asynchronous code to the log console.
 */
#include "platform/engine/unhandled_error_route.h"

#include "platform/async/unhandled_error.h"
#include "platform/engine/log_console.h"

namespace bc::engine {

void RouteUnhandledErrorsToLogConsole() {
  async::SetUnhandledErrorHandler([](std::exception_ptr error) { LogConsole::LogException(error); });
}

}  // namespace bc::engine
