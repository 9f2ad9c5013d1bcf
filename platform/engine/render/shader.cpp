/*
 * Hands out property ids in order of first request and maps them back to names.
 */
#include "platform/engine/render/shader.h"

#include <map>
#include <vector>

namespace bc::engine {

namespace {

// Never reset: ids are held in statics of the code that resolved them.
struct PropertyNames {
  std::map<std::string, int, std::less<>> ids;
  std::vector<std::string> names;
};

PropertyNames& Names() {
  static PropertyNames names;
  return names;
}

}  // namespace

int Shader::PropertyToID(std::string_view name) {
  auto& table = Names();
  if (auto it = table.ids.find(name); it != table.ids.end()) return it->second;
  // The id is the index the name is about to take in names, so it must be read before
  // emplace_back: the first name gets 0, the next 1.
  const int id = static_cast<int>(table.names.size());
  table.names.emplace_back(name);
  table.ids.emplace(std::string(name), id);
  return id;
}

std::string Shader::PropertyName(int id) {
  const auto& names = Names().names;
  if (id < 0 || static_cast<std::size_t>(id) >= names.size()) return {};
  return names[static_cast<std::size_t>(id)];
}

}  // namespace bc::engine
