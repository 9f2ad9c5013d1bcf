#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/engine/scene/component.h"
#include "support/settings_asset/gloam_asset_setting.h"

namespace bc::support {

class IGloamAsset;

// What kind of engine type a settings type is; decides its project file extension.
enum class GloamTypeKind { Asset, Component, StoredObject, Other };

// A component type a settings object needs beside its settings component.
struct RequiredComponentType {
  std::string name;
  bool is_component = false;

  template <typename T>
  static RequiredComponentType Of();
};

// The run-time description of a settings type (or of a base that carries a
// declaration): its name, its own declaration, its declaring base and its loader.
struct GloamTypeInfo {
  std::string name;
  const GloamTypeInfo* base = nullptr;
  std::optional<GloamAssetSetting> declared;
  GloamTypeKind kind = GloamTypeKind::Other;
  bool is_gloam_asset = false;
  // The C++ types this description stands for (the type, its interfaces).
  std::vector<std::type_index> types;
  // The type's GetOrLoad; none when it has no loader.
  std::function<std::shared_ptr<IGloamAsset>(std::string_view)> get_or_load;
  // The declared required components (component-based settings types).
  std::vector<RequiredComponentType> required_components;

  // True when `type` is this type, one of its interfaces or one of its bases'.
  bool Is(std::type_index type) const;

  // A base that only contributes a declaration.
  static GloamTypeInfo Declared(std::string name, GloamAssetSetting setting, const GloamTypeInfo* base = nullptr);
};

// The type (when include_self) and then each declaring base in turn.
std::vector<const GloamTypeInfo*> EnumerateWithBaseTypes(const GloamTypeInfo& type, bool include_self);

// The unqualified name of a C++ type, without namespaces or template arguments.
std::string ShortTypeName(const std::type_info& type);
template <typename T>
std::string ShortTypeName() {
  return ShortTypeName(typeid(T));
}

template <typename T>
RequiredComponentType RequiredComponentType::Of() {
  return {ShortTypeName<T>(), std::is_base_of_v<engine::Component, T>};
}

}  // namespace bc::support
