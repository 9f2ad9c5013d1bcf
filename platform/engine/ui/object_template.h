#pragma once

#include <functional>
#include <memory>

#include "platform/engine/asset.h"
#include "platform/engine/scene/game_object.h"

namespace bc::engine {

// An object tree kept in the resources as code: each Build makes a new
// free-standing copy of the tree.
class ObjectTemplate : public Asset {
 public:
  using Builder = std::function<std::shared_ptr<GameObject>()>;

  ObjectTemplate() = default;
  explicit ObjectTemplate(Builder builder) : builder_(std::move(builder)) {}

  std::shared_ptr<GameObject> Build() const { return builder_ ? builder_() : nullptr; }

 private:
  Builder builder_;
};

}  // namespace bc::engine
