#pragma once

namespace bc::engine {

// Sends every error nobody awaits (forgotten tasks, failing continuations,
// throwing frame hooks) to the log console as an exception entry.
void RouteUnhandledErrorsToLogConsole();

}  // namespace bc::engine
