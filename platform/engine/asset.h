#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "platform/core/json.h"

namespace bc::engine {

// An engine object loaded from the resources: named, and destroyable (a
// destroyed asset stays allocated while referenced but must not be used).
// A kind of asset that carries the engine's short name of its type
// ("Texture2D", "GameObject"...), as asset keys and messages use it.
template <typename T>
concept NamedAssetKind = requires {
  { T::kAssetTypeName } -> std::convertible_to<std::string_view>;
};

template <NamedAssetKind T>
constexpr std::string_view AssetTypeName() {
  return T::kAssetTypeName;
}

class Asset {
 public:
  virtual ~Asset() = default;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  bool IsDestroyed() const { return destroyed_; }
  void Destroy() { destroyed_ = true; }

  // Fills the asset from its stored JSON form; assets stored as JSON files
  // override it. The default ignores the content.
  virtual void ReadJson(const core::Json& json) { (void)json; }

 private:
  std::string name_;
  bool destroyed_ = false;
};

}  // namespace bc::engine
