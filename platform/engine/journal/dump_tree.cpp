#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include <fmt/format.h>

#include "platform/engine/journal/journal.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/scene/game_object.h"

namespace bc::engine {
namespace {

// The class name without its namespaces ("Animator", "Pool<Fx>").
std::string TypeNameOf(const Component& component) {
  const char* mangled = typeid(component).name();
  int status = 0;
  const std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                              &std::free);
  const std::string name = status == 0 && demangled != nullptr ? demangled.get() : mangled;
  std::size_t start = 0;
  int depth = 0;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (name[i] == '<') ++depth;
    if (name[i] == '>') --depth;
    if (depth == 0 && name.compare(i, 2, "::") == 0) start = i + 2;
  }
  return name.substr(start);
}

void DumpObject(const GameObject& object, int depth, std::string& text) {
  if (object.IsDestroyed()) return;
  const Transform& placement = object.transform();
  std::string components;
  for (const auto& component : object.components()) {
    if (component->IsDestroyed()) continue;
    if (!components.empty()) components += ", ";
    components += TypeNameOf(*component);
  }
  text += fmt::format("{:{}}{} {} pos={} rot={} scale={} [{}]\n", "", depth * 2, object.name(),
                      object.activeSelf() ? "active" : "inactive", Journal::Vector(placement.localPosition),
                      Journal::Vector(placement.localRotation.eulerAngles()), Journal::Vector(placement.localScale),
                      components);
  for (const auto& child : object.children()) DumpObject(*child, depth + 1, text);
}

}  // namespace

std::string DumpTree(const GameObject& root) {
  std::string text;
  DumpObject(root, 0, text);
  return text;
}

}  // namespace bc::engine
