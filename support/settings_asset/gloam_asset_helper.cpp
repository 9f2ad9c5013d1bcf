/*
 * Works out where a settings asset lives from what its type and base types declare. GetAssetFolder
 * joins the declared folders, ResolveResourcesFolder reduces the result to the part below
 * "Resources", and GetResourcesPath appends the asset name; GetAssetPath builds the file path from
 * the same folder and name. The folder cache, the default folder and the fallback resolver share
 * one mutex. It is not recursive, so the lock is released before another locking method or the
 * resolver is called.
 */
#include "support/settings_asset/gloam_asset_helper.h"

#include <map>
#include <mutex>
#include <optional>

#include "platform/core/statics.h"

namespace bc::support {
namespace {

struct State {
  std::mutex mutex;
  // Keyed by address, so a type must be described by one lasting GloamTypeInfo object.
  std::map<const GloamTypeInfo*, std::string> folders;
  // Empty until declared or first needed; whichever happens first fixes the value until the reset.
  std::optional<std::string> default_folder;
  std::function<std::string(std::string_view)> fallback_resolve;
};

State& GetState() {
  static State state;
  static core::StaticReset reset{"support.GloamAssetHelper", [] {
                                   auto& s = GetState();
                                   std::lock_guard lock(s.mutex);
                                   s.folders.clear();
                                   s.default_folder.reset();
                                   s.fallback_resolve = nullptr;
                                 }};
  return state;
}

std::string Replace(std::string text, char from, char to) {
  for (auto& c : text) {
    if (c == from) c = to;
  }
  return text;
}

std::string WithoutTrailingSlashes(std::string_view text) {
  while (!text.empty() && text.back() == '/') text.remove_suffix(1);
  return std::string(text);
}

// An explicit name wins, then the custom name declared on the type itself, then the type's name.
// Base types' custom names are not consulted.
std::string AssetName(const GloamTypeInfo& type, std::string_view specific_asset_name) {
  if (!specific_asset_name.empty()) return std::string(specific_asset_name);
  if (type.declared) {
    if (auto custom = type.declared->CustomName(); !custom.empty()) return custom;
  }
  return type.name;
}

}  // namespace

GloamAssetSetting GloamAssetHelper::GetSetting(const GloamTypeInfo& type, bool inherit) {
  // The first declaration in the chain wins; without inherit only the first entry is looked at.
  for (const auto* info : EnumerateWithBaseTypes(type, true)) {
    if (info->declared) return *info->declared;
    if (!inherit) break;
  }
  return GloamAssetSetting::Default();
}

bool GloamAssetHelper::IsUsedOnEditorOnly(const GloamTypeInfo& type) {
  // One editor-only declaration anywhere in the chain is enough, so a derived type cannot lift the
  // restriction with a declaration of its own.
  for (const auto* info : EnumerateWithBaseTypes(type, true)) {
    if (info->declared && info->declared->UseOnEditorOnly) return true;
  }
  return false;
}

std::string GloamAssetHelper::GetAssetFolder(const GloamTypeInfo& type) {
  auto& state = GetState();
  {
    std::lock_guard lock(state.mutex);
    if (auto it = state.folders.find(&type); it != state.folders.end()) return it->second;
  }
  const auto chain = EnumerateWithBaseTypes(type, true);
  std::string joined;
  // Walking backwards puts the type's own folder last: a base with "Assets/Resources" and a type
  // with "Audio" give "Assets/Resources/Audio".
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!(*it)->declared) continue;
    const auto folder = (*it)->declared->Folder();
    if (folder.empty()) continue;
    if (!joined.empty()) joined += "/";
    joined += folder;
  }
  joined = Trim(joined);
  // Runs between the two locked sections because DefaultAssetFolder takes the same mutex.
  std::string folder = joined.empty() ? DefaultAssetFolder() : Replace(joined, '\\', '/');
  std::lock_guard lock(state.mutex);
  // If another thread stored this type meanwhile, emplace keeps that entry.
  state.folders.emplace(&type, folder);
  return folder;
}

std::string GloamAssetHelper::ResolveResourcesFolder(std::string_view asset_folder) {
  constexpr std::string_view kMarker = "/Resources/";
  // "Assets/Velmora/Resources/Audio/" gives "Audio/". The marker needs a slash on both sides, so a
  // path that starts with "Resources/" does not match.
  if (const auto at = asset_folder.find(kMarker);
      at != std::string_view::npos && at + kMarker.size() < asset_folder.size()) {
    const auto below = WithoutTrailingSlashes(asset_folder.substr(at + kMarker.size()));
    if (!below.empty()) return below + "/";
  }
  constexpr std::string_view kRoot = "/Resources";
  // The Resources folder itself, with or without trailing slashes, gives an empty prefix, so the
  // resource path is just the asset name.
  if (WithoutTrailingSlashes(asset_folder).ends_with(kRoot)) return {};
  std::function<std::string(std::string_view)> fallback;
  {
    auto& state = GetState();
    std::lock_guard lock(state.mutex);
    // Copied so that the resolver runs unlocked and may call back into this class.
    fallback = state.fallback_resolve;
  }
  if (fallback) return fallback(asset_folder);
  throw core::Exception("Failed to resolve resources folder from assetFolder. (\"" + std::string(asset_folder) +
                        "\")");
}

void GloamAssetHelper::SetFallbackResolveResourcesFolder(std::function<std::string(std::string_view)> fallback) {
  auto& state = GetState();
  std::lock_guard lock(state.mutex);
  state.fallback_resolve = std::move(fallback);
}

std::string GloamAssetHelper::GetResourcesPath(const GloamTypeInfo& type, std::string_view specific_asset_name) {
  return ResolveResourcesFolder(GetAssetFolder(type)) + AssetName(type, specific_asset_name);
}

std::string GloamAssetHelper::GetAssetPath(const GloamTypeInfo& type, std::string_view extension_with_dot,
                                           std::string_view specific_asset_name, bool user_asset) {
  std::string extension(extension_with_dot);
  // The kind matters only when no extension is given; a type of kind Other must then bring its
  // own.
  if (extension.empty()) {
    // This engine stores assets and stored objects alike as JSON files.
    switch (type.kind) {
      case GloamTypeKind::Asset:
      case GloamTypeKind::Component:
      case GloamTypeKind::StoredObject:
        extension = ".json";
        break;
      case GloamTypeKind::Other:
        throw core::ArgumentException(type.name);
    }
  }
  std::string path = GetAssetFolder(type) + "/" + AssetName(type, specific_asset_name);
  // The marker goes before the extension, as in "Name.user.json".
  if (user_asset) path += ".user";
  return path + extension;
}

std::string GloamAssetHelper::GetUserAssetPath(std::string_view asset_path) {
  const auto slash = asset_path.rfind('/');
  const auto dot = asset_path.rfind('.');
  // A dot before the last slash belongs to a folder: "Assets/v1.2/Foo" becomes
  // "Assets/v1.2/Foo.user", while "Assets/Foo.json" becomes "Assets/Foo.user.json".
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) {
    return std::string(asset_path) + ".user";
  }
  return std::string(asset_path.substr(0, dot)) + ".user" + std::string(asset_path.substr(dot));
}

std::vector<RequiredComponentType> GloamAssetHelper::GetRequiredComponentTypes(const GloamTypeInfo& type) {
  // One entry that is not a component rejects the whole list.
  for (const auto& required : type.required_components) {
    if (!required.is_component) {
      throw core::InvalidOperationException(required.name + " type is not subclass of Component type.");
    }
  }
  return type.required_components;
}

void GloamAssetHelper::DeclareGlobalSetting(const GloamAssetGlobalSetting& setting) {
  auto& state = GetState();
  std::lock_guard lock(state.mutex);
  // The first declaration wins, and it has no effect once DefaultAssetFolder has settled on the
  // built-in folder. It must therefore run before the first lookup that needs a default.
  if (!state.default_folder) state.default_folder = setting.DefaultAssetFolder();
}

std::string GloamAssetHelper::DefaultAssetFolder() {
  auto& state = GetState();
  std::lock_guard lock(state.mutex);
  if (!state.default_folder) state.default_folder = std::string(GloamAssetGlobalSetting::DefaultAssetFolderIfNotSet);
  return *state.default_folder;
}

std::shared_ptr<IGloamAsset> GloamAssetHelper::GetOrLoadChecked(const GloamTypeInfo* type,
                                                                const std::type_info& wanted,
                                                                const std::string& wanted_name,
                                                                std::string_view specific_asset_name) {
  // The null check must come first because the later checks read through type. The wanted type is
  // only verified here; the result is returned as IGloamAsset without a cast.
  if (type == nullptr) throw core::ArgumentNullException::ForParameter("gloamAssetType");
  if (!type->is_gloam_asset) throw core::ArgumentException(type->name + " 타입은 IGloamAsset을 구현하지 않았습니다.");
  if (!type->Is(wanted)) {
    throw core::ArgumentException(type->name + " 타입은 " + wanted_name + "이 아니거나 상속하거나 구현하지 않았습니다.");
  }
  if (!type->get_or_load) throw core::ArgumentException(type->name + " 타입에 GetOrLoad 메서드가 구현되어 있지 않습니다.");
  return type->get_or_load(specific_asset_name);
}

}  // namespace bc::support
