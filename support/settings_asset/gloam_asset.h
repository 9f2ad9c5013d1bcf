#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/errors.h"
#include "platform/core/statics.h"
#include "platform/engine/application.h"
#include "platform/engine/resources.h"
#include "support/settings_asset/gloam_asset_helper.h"

namespace bc::support {

using FallbackId = std::uint64_t;

// The loading state of one settings type: its caches and fallback loaders.
// Loads and caches belong to the main thread; subscriptions may come from any thread.
template <typename TInterface, typename TImplementation>
class GloamAsset {
 public:
  using FallbackLoad = std::function<std::shared_ptr<TInterface>(std::string_view resource_path)>;

  // The cached instance, loaded on first use. Without a name a failed load is
  // not remembered (the next call tries again); with a name it is.
  static std::shared_ptr<TInterface> GetOrLoad(std::string_view specific_asset_name = {}) {
    auto& state = GetState();
    if (specific_asset_name.empty()) {
      if (!state.cache || state.cache->IsDestroyed()) state.cache = LoadImplementation({});
      return state.cache;
    }
    if (!state.named) state.named.emplace();
    auto it = state.named->find(specific_asset_name);
    if (it == state.named->end()) {
      it = state.named->emplace(std::string(specific_asset_name), LoadImplementation(specific_asset_name)).first;
    }
    return it->second;
  }

  // Always loads: "<path>.user" first, then "<path>", then the fallbacks in
  // subscription order (the first answer of the implementation type wins);
  // the found instance gets OnLoad.
  static std::shared_ptr<TInterface> Load(std::string_view specific_asset_name = {}) {
    return LoadImplementation(specific_asset_name);
  }

  static void ClearCache() {
    auto& state = GetState();
    state.cache.reset();
    state.named.reset();
  }

  static FallbackId SubscribeFallbackLoad(FallbackLoad fallback) {
    auto& state = GetState();
    std::lock_guard lock(state.fallback_mutex);
    const FallbackId id = ++state.last_fallback_id;
    state.fallbacks.emplace_back(id, std::move(fallback));
    return id;
  }

  static bool UnsubscribeFallbackLoad(FallbackId id) {
    auto& state = GetState();
    std::lock_guard lock(state.fallback_mutex);
    for (auto it = state.fallbacks.begin(); it != state.fallbacks.end(); ++it) {
      if (it->first == id) {
        state.fallbacks.erase(it);
        return true;
      }
    }
    return false;
  }

 private:
  struct State {
    std::shared_ptr<TImplementation> cache;
    std::optional<std::map<std::string, std::shared_ptr<TImplementation>, std::less<>>> named;
    std::mutex fallback_mutex;
    std::vector<std::pair<FallbackId, FallbackLoad>> fallbacks;
    FallbackId last_fallback_id = 0;
  };

  static State& GetState() {
    static State state;
    static core::StaticReset reset{"support.GloamAsset." + TImplementation::GloamType().name, [] {
                                     ClearCache();
                                     auto& s = GetState();
                                     std::lock_guard lock(s.fallback_mutex);
                                     s.fallbacks.clear();
                                   }};
    return state;
  }

  static std::shared_ptr<TImplementation> LoadImplementation(std::string_view specific_asset_name) {
    const auto& type = TImplementation::GloamType();
    if (GloamAssetHelper::IsUsedOnEditorOnly(type) && !engine::Application::IsEditor()) {
      throw core::InvalidOperationException(type.name + " type asset is an editor asset. It can't load not in Editor.");
    }
    const auto path = GloamAssetHelper::GetResourcesPath(type, specific_asset_name);
    auto asset = engine::Resources::Load<TImplementation>(path + ".user");
    if (!asset) asset = engine::Resources::Load<TImplementation>(path);
    if (!asset) asset = FromFallbacks(path);
    if (asset) asset->OnLoad();
    return asset;
  }

  static std::shared_ptr<TImplementation> FromFallbacks(const std::string& path) {
    std::vector<std::pair<FallbackId, FallbackLoad>> fallbacks;
    {
      auto& state = GetState();
      std::lock_guard lock(state.fallback_mutex);
      fallbacks = state.fallbacks;
    }
    for (const auto& [id, fallback] : fallbacks) {
      if (auto found = std::dynamic_pointer_cast<TImplementation>(fallback(path))) return found;
    }
    return nullptr;
  }
};

}  // namespace bc::support
