/*
 * Builds a tree of game objects from a JSON template. InstantiatePrefab checks and creates the
 * root, then Fill applies a node's transform, adds its components and recurses into its children,
 * so an object has its own components before its first child exists. Component types are looked up
 * by name in one process-wide table, which PrefabComponents::Register must have filled before a
 * template that uses the type is built. JSON type errors raised inside Fill are turned into
 * FormatException at the root.
 */
#include "platform/engine/scene/prefab.h"

#include <map>

#include "platform/core/errors.h"
#include "platform/core/statics.h"

namespace bc::engine {

namespace {

// Bounds the nesting a template may ask for, so a corrupt file cannot exhaust the stack.
constexpr int kMaxDepth = 64;

// Built on first use, so a registration made while other static objects are being initialised
// still finds the map ready. The std::less<> comparator lets a string_view be looked up without
// building a string.
std::map<std::string, PrefabComponents::Adder, std::less<>>& Adders() {
  static std::map<std::string, PrefabComponents::Adder, std::less<>> adders;
  return adders;
}

Vector3 ReadVector(const core::Json& value, const std::string& where) {
  if (!value.is_array() || value.size() < 2 || value.size() > 3) {
    throw core::FormatException("Template node '" + where + "': a vector needs two or three numbers.");
  }
  Vector3 v;
  v.x = value[0].get<float>();
  v.y = value[1].get<float>();
  // With two numbers, z keeps its Vector3 default: [3, 4] sets only x and y.
  if (value.size() == 3) v.z = value[2].get<float>();
  return v;
}

// A plain number turns about the view axis; a list gives Euler x, y, z.
Quaternion ReadRotation(const core::Json& value, const std::string& where) {
  if (value.is_number()) return Quaternion::Euler(0, 0, value.get<float>());
  if (!value.is_array() || value.size() != 3) {
    throw core::FormatException("Template node '" + where + "': a rotation is a number or three numbers.");
  }
  return Quaternion::Euler(value[0].get<float>(), value[1].get<float>(), value[2].get<float>());
}

void Fill(GameObject& object, const core::Json& node, int depth) {
  const std::string& name = object.name();
  // The root has depth 0, so a node at depth 64 is still built and one at 65 throws.
  if (depth > kMaxDepth) throw core::FormatException("Template node '" + name + "' is nested too deeply.");
  Transform& t = object.transform();
  if (auto it = node.find("position"); it != node.end()) t.localPosition = ReadVector(*it, name);
  if (auto it = node.find("rotation"); it != node.end()) t.localRotation = ReadRotation(*it, name);
  if (auto it = node.find("scale"); it != node.end()) t.localScale = ReadVector(*it, name);
  if (auto it = node.find("components"); it != node.end()) {
    if (!it->is_array()) throw core::FormatException("Template node '" + name + "': components must be a list.");
    for (const auto& component : *it) {
      // A component without a type reads as an empty name and goes through the same lookup; one
      // that is not an object makes value() throw a JSON exception.
      const std::string type = component.value("type", std::string());
      auto adder = Adders().find(type);
      if (adder == Adders().end()) {
        throw core::FormatException("Template node '" + name + "': unknown component type '" + type + "'.");
      }
      // The adder gets the whole component node, "type" included, and runs after the object's
      // transform and active flag are set.
      adder->second(object, component);
    }
  }
  if (auto it = node.find("children"); it != node.end()) {
    if (!it->is_array()) throw core::FormatException("Template node '" + name + "': children must be a list.");
    for (const auto& child_node : *it) {
      if (!child_node.is_object() || !child_node.contains("name") || !child_node["name"].is_string()) {
        throw core::FormatException("Template node '" + name + "': every child needs a name.");
      }
      GameObject& child = object.AddChild(child_node["name"].get<std::string>());
      child.SetActive(child_node.value("active", true));
      Fill(child, child_node, depth + 1);
    }
  }
}

}  // namespace

// Registering a type again replaces its earlier adder.
void PrefabComponents::Register(std::string type, Adder add) { Adders()[std::move(type)] = std::move(add); }

bool PrefabComponents::IsRegistered(std::string_view type) { return Adders().contains(type); }

std::shared_ptr<GameObject> InstantiatePrefab(const core::Json& node) {
  if (!node.is_object() || !node.contains("name") || !node["name"].is_string()) {
    throw core::FormatException("A template's root needs a name.");
  }
  auto root = GameObject::Create(node["name"].get<std::string>());
  root->SetActive(node.value("active", true));
  // The get and value calls in Fill throw the JSON library's own exceptions, which carry no
  // template name, so the root's name is added here.
  try {
    Fill(*root, node, 0);
  } catch (const core::Json::exception& e) {
    throw core::FormatException("Template '" + root->name() + "' holds a value of the wrong kind: " + e.what());
  }
  return root;
}

}  // namespace bc::engine
