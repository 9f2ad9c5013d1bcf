#pragma once

#include <string>
#include <string_view>

namespace bc::engine {

// The device's copy buffer. A headless device has no system clipboard, so
// the text stays in this process, where tests read it back.
class Clipboard {
 public:
  static void SetText(std::string_view text);
  static std::string GetText();
};

}  // namespace bc::engine
