#pragma once

#include <string>

namespace bc::support::ban_word {

// The filter keeps working on an older list or without a cache; these lines say why.
void LogBanWordWarning(const std::string& message);

}  // namespace bc::support::ban_word
