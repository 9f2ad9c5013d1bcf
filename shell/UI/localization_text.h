#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/composite_format.h"
#include "platform/engine/ui/text_label.h"

namespace bc::shell {

// Texts by localisation key in the current language, and labels filled with
// the current language's font. (data::LocalizationText is the label component
// that follows language changes; this is the one-shot helper screens call.)
struct LocalizationText {
  // The key's text; the key itself when the table lacks it; empty text when
  // no table is loaded or the key is empty.
  static std::string GetLocalText(std::string_view id);
  // The key's text with "\n" and "#n" as line breaks, formatted with `args`;
  // none when the key's text is empty; the key itself without arguments.
  static std::optional<std::string> GetLocalText(std::string_view id, std::span<const core::FormatArg> args);

  // The current language's font, then the key's text.
  static void SetLocal(engine::TextLabel& text, std::string_view id);
  // The current language's font, then `message` as it is.
  static void SetFont(engine::TextLabel& text, std::string_view message);
};

}  // namespace bc::shell
