#pragma once

#include <string>
#include <string_view>

namespace bc::engine {

// Shader property names and their ids. Hot drawing code resolves a name once
// and then sets values by id; an id stays the same for the whole process.
class Shader {
 public:
  // The id of `name`, made on the first request. Main thread only.
  static int PropertyToID(std::string_view name);
  // The name an id was made from; empty for an id never handed out.
  static std::string PropertyName(int id);
};

}  // namespace bc::engine
