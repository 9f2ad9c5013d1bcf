#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace bc::data {

// Where the rows take the localised text of a key in the current language.
// Until a source is set a key reads as itself, as the localisation table
// shows a key it lacks.
class TableText {
 public:
  using Source = std::function<std::string(std::string_view key)>;

  static std::string Get(std::string_view key);
  static void SetSource(Source source);
};

}  // namespace bc::data
