#pragma once

namespace bc::backend {

// Makes the engine console the default log writer and formatter of the
// client (not of a hosted service): adds the engine-console pair to the
// logging defaults as the client module's candidates. Called where the
// client starts, before the first log call; later calls add nothing.
void RegisterClientLogDefaults();

}  // namespace bc::backend
