/*
 * Finds, initialises and caches the settings object of one implementation type. The synchronous
 * and the asynchronous path both get a resource path from GloamAssetHelper, search the resources
 * and then their own fallback list, and run the load hook before handing the object out. GetOrLoad
 * and GetOrLoadAsync put a cache in front of that search, while Load and LoadAsync neither read
 * nor fill it. Caches and fallbacks sit in one static State per template instantiation, which a
 * StaticReset callback empties.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/async/cancellation_token.h"
#include "platform/async/frame_waits.h"
#include "platform/async/task.h"
#include "platform/core/errors.h"
#include "platform/core/statics.h"
#include "platform/engine/application.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/stored_objects.h"
#include "support/settings_asset/fallback_list.h"
#include "support/settings_asset/gloam_asset_helper.h"

namespace bc::support {

// The loading state of one settings type: its caches and fallback loaders.
// Loads and caches belong to the main thread; subscriptions may come from any thread.
template <typename TInterface, typename TImplementation>
class GloamAsset {
 public:
  using Asset = std::shared_ptr<TImplementation>;
  using FallbackLoad = std::function<std::shared_ptr<TInterface>(std::string_view resource_path)>;
  using FallbackLoadAsync = std::function<async::Task<std::shared_ptr<TInterface>>(std::string_view resource_path,
                                                                                   async::CancellationToken token)>;

  // The cached instance, loaded on first use. Without a name a failed load is
  // not remembered (the next call tries again); with a name it is.
  static std::shared_ptr<TInterface> GetOrLoad(std::string_view specific_asset_name = {}) {
    auto& state = GetState();
    if (specific_asset_name.empty()) {
      // An instance that was destroyed after caching counts as missing and is loaded again.
      if (NeedsLoad(state.cache)) state.cache = LoadImplementation({});
      return state.cache;
    }
    auto& named = Named(state);
    auto it = named.find(specific_asset_name);
    // The load finishes before the entry is made, so a load that throws leaves the map unchanged.
    // A null result is stored, and later calls return it until ClearCache.
    if (it == named.end()) it = named.emplace(std::string(specific_asset_name), LoadImplementation(specific_asset_name)).first;
    return it->second;
  }

  // GetOrLoad over LoadAsync.
  static async::Task<std::shared_ptr<TInterface>> GetOrLoadAsync(std::string specific_asset_name,
                                                                 async::CancellationToken token) {
    auto& state = GetState();
    if (specific_asset_name.empty()) {
      if (NeedsLoad(state.cache)) {
        // Nothing is cached until the wait has succeeded, so cancellation leaves the slot as it
        // was. Overlapping calls may each load; the last to finish leaves its instance in the
        // cache.
        auto loaded = co_await LoadImplementationAsync({}, token);
        state.cache = std::move(loaded);
      }
      co_return state.cache;
    }
    if (auto it = Named(state).find(specific_asset_name); it != Named(state).end()) co_return it->second;
    auto loaded = co_await LoadImplementationAsync(specific_asset_name, token);
    // Named is called again after the wait instead of keeping a reference, because ClearCache may
    // have destroyed the map in the meantime. An entry stored by an overlapping call is replaced.
    co_return Named(state).insert_or_assign(specific_asset_name, std::move(loaded)).first->second;
  }

  // Always loads: "<path>.user" first, then "<path>", then the fallbacks in
  // subscription order (the first answer of the implementation type wins);
  // the found instance gets OnLoad.
  static std::shared_ptr<TInterface> Load(std::string_view specific_asset_name = {}) {
    return LoadImplementation(specific_asset_name);
  }

  // As Load, over asynchronous requests; the found instance gets OnLoadAsync
  // awaited. Cancellation is checked before and after every wait.
  static async::Task<std::shared_ptr<TInterface>> LoadAsync(std::string specific_asset_name,
                                                            async::CancellationToken token) {
    co_return co_await LoadImplementationAsync(std::move(specific_asset_name), std::move(token));
  }

  // Drops only the cache's own references: callers keep the instances they hold, and the fallback
  // subscriptions stay.
  static void ClearCache() {
    auto& state = GetState();
    state.cache.reset();
    state.named.reset();
  }

  // Synchronous and asynchronous fallbacks are separate lists, and each load path asks only its
  // own. Each list also counts its own ids, so both can hand out 1; an id must go back to the
  // matching unsubscribe method.
  static FallbackId SubscribeFallbackLoad(FallbackLoad fallback) {
    return GetState().fallbacks.Subscribe(std::move(fallback));
  }
  static bool UnsubscribeFallbackLoad(FallbackId id) { return GetState().fallbacks.Unsubscribe(id); }
  static FallbackId SubscribeFallbackLoadAsync(FallbackLoadAsync fallback) {
    return GetState().async_fallbacks.Subscribe(std::move(fallback));
  }
  static bool UnsubscribeFallbackLoadAsync(FallbackId id) { return GetState().async_fallbacks.Unsubscribe(id); }

 private:
  struct State {
    Asset cache;
    // The transparent comparator lets a string_view be looked up without building a string.
    std::optional<std::map<std::string, Asset, std::less<>>> named;
    FallbackList<FallbackLoad> fallbacks;
    FallbackList<FallbackLoadAsync> async_fallbacks;
  };

  static State& GetState() {
    static State state;
    // Declared after state, so it is destroyed before it at exit. Unlike ClearCache alone, the
    // callback also removes the fallbacks.
    static core::StaticReset reset{"support.GloamAsset." + TImplementation::GloamType().name, [] {
                                     ClearCache();
                                     GetState().fallbacks.Clear();
                                     GetState().async_fallbacks.Clear();
                                   }};
    return state;
  }

  static bool NeedsLoad(const Asset& cached) { return !cached || cached->IsDestroyed(); }

  static std::map<std::string, Asset, std::less<>>& Named(State& state) {
    // Creates the map on the first named request and again after ClearCache.
    if (!state.named) state.named.emplace();
    return *state.named;
  }

  static std::string ResourcePath(std::string_view specific_asset_name) {
    const auto& type = TImplementation::GloamType();
    // Checked on each real load, before any lookup; a cache hit does not come through here.
    if (GloamAssetHelper::IsUsedOnEditorOnly(type) && !engine::Application::IsEditor()) {
      throw core::InvalidOperationException(type.name + " type asset is an editor asset. It can't load not in Editor.");
    }
    return GloamAssetHelper::GetResourcesPath(type, specific_asset_name);
  }

  // An asset type loads as an asset; a component type as the component of a
  // stored object (the returned pointer keeps the object's tree alive).
  static Asset FromResources(const std::string& path) {
    if constexpr (std::is_base_of_v<engine::Component, TImplementation>) {
      auto root = engine::StoredObjects::Load(path);
      if (!root) return nullptr;
      auto* component = root->template GetComponent<TImplementation>();
      // A stored object that lacks the component counts as not found, so the search moves on to
      // the next candidate.
      return component ? Asset(root, component) : nullptr;
    } else {
      return engine::Resources::Load<TImplementation>(path);
    }
  }

  static Asset LoadImplementation(std::string_view specific_asset_name) {
    const auto path = ResourcePath(specific_asset_name);
    auto asset = FromResources(path + ".user");
    if (!asset) asset = FromResources(path);
    if (!asset) {
      // Iterates over a copy, so a fallback may subscribe or unsubscribe while it runs. Fallbacks
      // receive the plain path without ".user".
      for (const auto& fallback : GetState().fallbacks.Snapshot()) {
        // An answer of another type becomes null here and the next fallback is asked.
        asset = std::dynamic_pointer_cast<TImplementation>(fallback(path));
        if (asset) break;
      }
    }
    // Runs before GetOrLoad stores the instance, and once per load rather than once per cached
    // read.
    if (asset) asset->OnLoad();
    return asset;
  }

  static async::Task<Asset> LoadImplementationAsync(std::string specific_asset_name, async::CancellationToken token) {
    const auto path = ResourcePath(specific_asset_name);
    // The two strings live as long as the loop, so candidate stays valid across the waits.
    for (const auto& candidate : {path + ".user", path}) {
      token.ThrowIfCancellationRequested();
      // The lookup itself is the same direct FromResources call as in the synchronous path; the
      // request wraps its result, and the loop yields a frame at a time until it reports done.
      const auto request = std::make_shared<engine::ResourceRequest<TImplementation>>(FromResources(candidate));
      while (!request->IsDone()) {
        co_await async::NextFrame(token);
        token.ThrowIfCancellationRequested();
      }
      if (Asset asset = request->Asset()) {
        // Awaited before returning, so no caller and no cache sees an instance whose hook is
        // unfinished.
        co_await asset->OnLoadAsync(token);
        token.ThrowIfCancellationRequested();
        co_return asset;
      }
    }
    // The snapshot lasts for the whole loop; subscriptions changed during a wait take effect from
    // the next load.
    for (const auto& fallback : GetState().async_fallbacks.Snapshot()) {
      token.ThrowIfCancellationRequested();
      auto answer = co_await fallback(path, token);
      token.ThrowIfCancellationRequested();
      if (Asset asset = std::dynamic_pointer_cast<TImplementation>(answer)) {
        co_await asset->OnLoadAsync(token);
        token.ThrowIfCancellationRequested();
        co_return asset;
      }
    }
    // Finding nothing is a normal result, not an error.
    co_return nullptr;
  }
};

}  // namespace bc::support
