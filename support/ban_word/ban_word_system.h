#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/async/task.h"
#include "support/ban_word/ban_word_processor.h"

namespace bc::support::ban_word {

// The game's one filter, built once from the shared list.
class BanWordSystem {
 public:
  static constexpr double CachePeriodHours = 168.0;

  // Builds the filter unless one is held; the title flow does not wait for it.
  static async::Task<void> Init();
  // Without a filter (before Init completes, or after it failed) no text holds
  // a ban word and replacement returns the text.
  static bool HasBanWord(std::u16string_view text);
  static std::u16string ReplaceBanWord(std::u16string_view text, const BanWordProcessor::ReplaceFunction& replace);

  static std::shared_ptr<const BanWordProcessor> Processor();
};

}  // namespace bc::support::ban_word
