#pragma once

#include <string>
#include <vector>

#include "platform/core/json.h"
#include "platform/sim_framework/assets/asset_store.h"

namespace bc::fw {

// An entity template: a bundle of components, each named as registered in
// the schema, with the fields the component's JSON reader understands.
// Content form: {"type": "EntityPrototype", "components": {"Name": {...}}};
// components are added in the listed order.
class EntityPrototype : public AssetObject {
 public:
  struct Part {
    std::string Component;
    core::Json Fields;
  };
  static constexpr const char* kTypeName = "EntityPrototype";

  EntityPrototype() = default;
  explicit EntityPrototype(std::vector<Part> parts) : parts_(std::move(parts)) {}
  static std::unique_ptr<AssetObject> FromJson(const core::Json& body);

  const std::vector<Part>& Parts() const { return parts_; }

 private:
  std::vector<Part> parts_;
};

}  // namespace bc::fw
