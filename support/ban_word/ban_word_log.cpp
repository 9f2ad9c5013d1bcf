/*
 * Passes each ban-word warning on to VLog unchanged, adding nothing.
 */
#include "support/ban_word/ban_word_log.h"

#include "support/log/vlog.h"

namespace bc::support::ban_word {

void LogBanWordWarning(const std::string& message) { VLog::Warning(message); }

}  // namespace bc::support::ban_word
