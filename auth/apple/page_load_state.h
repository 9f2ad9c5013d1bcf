#pragma once

#include <string>

namespace bc::auth::apple {

// A fresh unguessable value for one page load (128 random bits from the
// system's cryptographic source, as 32 lower-case hex digits). A result
// message counts only when it carries the state of the load it answers.
std::string GeneratePageLoadState();

}  // namespace bc::auth::apple
