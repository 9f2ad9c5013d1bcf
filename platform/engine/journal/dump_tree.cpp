/*
 * Turns a subtree of game objects into text, one line per live object. DumpTree passes a single
 * string down the recursion in DumpObject, which appends an object's line before visiting its
 * children, so parents come before their descendants. For each live component it asks TypeNameOf
 * and ShownStateOf, and collects the answers in two strings so that the type names print before
 * the states. Numbers go through Journal's formatters, so a dump and a journal round alike.
 */
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include <fmt/format.h>

#include "platform/core/json.h"
#include "platform/engine/journal/journal.h"
#include "platform/engine/render/sprite_renderer.h"
#include "platform/engine/render/text_mesh.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/text_label.h"

namespace bc::engine {
namespace {

// The class name without its namespaces ("Animator", "Pool<Fx>").
std::string TypeNameOf(const Component& component) {
  // typeid on a reference to a polymorphic class gives the object's dynamic type, so a subclass
  // prints its own name and not "Component".
  const char* mangled = typeid(component).name();
  int status = 0;
  // __cxa_demangle returns a buffer from malloc, hence std::free as the deleter. If it fails, the
  // mangled name is used instead.
  const std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                              &std::free);
  const std::string name = status == 0 && demangled != nullptr ? demangled.get() : mangled;
  // start moves past each "::" found outside angle brackets, so the last one decides. For
  // "bc::engine::Pool<bc::Fx>" it ends at 12; the "::" at depth 1 is skipped, which leaves
  // "Pool<bc::Fx>".
  std::size_t start = 0;
  int depth = 0;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (name[i] == '<') ++depth;
    if (name[i] == '>') --depth;
    if (depth == 0 && name.compare(i, 2, "::") == 0) start = i + 2;
  }
  return name.substr(start);
}

// What a widget shows, as " key=value" pairs; nothing for other components.
std::string ShownStateOf(const Component& component) {
  // Texts quoted and escaped, so a golden line stays one line.
  const auto quoted = [](const std::string& text) { return core::Json(text).dump(); };
  // The first cast that matches returns, so a component adds the state of one widget type at most.
  if (const auto* label = dynamic_cast<const TextLabel*>(&component)) return " text=" + quoted(label->text);
  if (const auto* mesh = dynamic_cast<const TextMesh*>(&component)) return " text=" + quoted(mesh->text);
  if (const auto* image = dynamic_cast<const Image*>(&component)) return " fill=" + Journal::Number(image->fillAmount());
  if (const auto* group = dynamic_cast<const CanvasGroup*>(&component)) return " alpha=" + Journal::Number(group->alpha());
  if (const auto* slider = dynamic_cast<const Slider*>(&component)) return " value=" + Journal::Number(slider->value());
  if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(&component)) {
    return fmt::format(" flipX={} size={},{}", sprite->flipX, Journal::Number(sprite->size.x), Journal::Number(sprite->size.y));
  }
  return {};
}

void DumpObject(const GameObject& object, int depth, std::string& text) {
  // A destroyed object takes its whole subtree out of the dump, while an inactive one is still
  // printed with its children.
  if (object.IsDestroyed()) return;
  const Transform& placement = object.transform();
  std::string components;
  std::string shown;
  for (const auto& component : object.components()) {
    if (component->IsDestroyed()) continue;
    if (!components.empty()) components += ", ";
    components += TypeNameOf(*component);
    shown += ShownStateOf(*component);
  }
  // The first field pads an empty string to depth * 2 columns: depth 3 gives six spaces.
  text += fmt::format("{:{}}{} {} pos={} rot={} scale={} [{}]{}\n", "", depth * 2, object.name(),
                      object.activeSelf() ? "active" : "inactive", Journal::Vector(placement.localPosition),
                      Journal::Vector(placement.localRotation.eulerAngles()), Journal::Vector(placement.localScale),
                      components, shown);
  for (const auto& child : object.children()) DumpObject(*child, depth + 1, text);
}

}  // namespace

std::string DumpTree(const GameObject& root) {
  std::string text;
  DumpObject(root, 0, text);
  return text;
}

}  // namespace bc::engine
