/*
 * Turns run-time type information into readable type names for messages, by demangling and then
 * cutting or rewriting the scopes.
 */
#include "data/csv/type_names.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace bc::data::csv {
namespace {

std::string Demangle(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle returns a malloc buffer, hence std::free as the deleter.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace

std::string ShortTypeName(const std::type_info& type) {
  std::string name = Demangle(type);
  // Cut at the last scope outside template arguments.
  int depth = 0;
  std::size_t cut = 0;
  for (std::size_t i = 0; i < name.size(); ++i) {
    // Colons inside template arguments are passed over: "std::vector<a::Item>" gives
    // "vector<a::Item>".
    if (name[i] == '<') ++depth;
    else if (name[i] == '>') --depth;
    else if (depth == 0 && name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') cut = i + 2;
  }
  return name.substr(cut);
}

std::string FullTypeName(const std::type_info& type) {
  std::string name = Demangle(type);
  std::string out;
  for (std::size_t i = 0; i < name.size(); ++i) {
    // Unlike ShortTypeName, this also rewrites scopes inside template arguments.
    if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
      out += '.';
      ++i;
    } else {
      out += name[i];
    }
  }
  return out;
}

}  // namespace bc::data::csv
