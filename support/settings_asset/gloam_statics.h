/*
 * Gives a settings type its static loading calls and its run-time description. Loads, cache
 * clearing and fallback subscriptions go straight to the GloamAsset loader for the same interface
 * and implementation pair. GloamType builds the description on first use and puts a type-erased
 * GetOrLoad in it, so code holding only a GloamTypeInfo reaches the same loader.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "support/settings_asset/gloam_asset.h"
#include "support/settings_asset/gloam_type.h"
#include "support/settings_asset/igloam_asset.h"

namespace bc::support {

// The static operations every settings base offers for its own type. A type
// declares its folder, custom name, flags, declaring base or required
// components with
//   static void DescribeGloamType(GloamTypeInfo& type) { type.declared = GloamAssetSetting{...}; }
template <typename TInterface, typename TImplementation, GloamTypeKind Kind>
class GloamStatics {
 public:
  using Loader = GloamAsset<TInterface, TImplementation>;

  static std::shared_ptr<TInterface> GetOrLoad(std::string_view specific_asset_name = {}) {
    return Loader::GetOrLoad(specific_asset_name);
  }
  static std::shared_ptr<TInterface> Load(std::string_view specific_asset_name = {}) {
    return Loader::Load(specific_asset_name);
  }
  static async::Task<std::shared_ptr<TInterface>> GetOrLoadAsync(std::string specific_asset_name = {},
                                                                  async::CancellationToken token = {}) {
    return Loader::GetOrLoadAsync(std::move(specific_asset_name), std::move(token));
  }
  static async::Task<std::shared_ptr<TInterface>> LoadAsync(std::string specific_asset_name = {},
                                                            async::CancellationToken token = {}) {
    return Loader::LoadAsync(std::move(specific_asset_name), std::move(token));
  }
  static void ClearCache() { Loader::ClearCache(); }
  static FallbackId SubscribeFallbackLoad(typename Loader::FallbackLoad fallback) {
    return Loader::SubscribeFallbackLoad(std::move(fallback));
  }
  static bool UnsubscribeFallbackLoad(FallbackId id) { return Loader::UnsubscribeFallbackLoad(id); }
  static FallbackId SubscribeFallbackLoadAsync(typename Loader::FallbackLoadAsync fallback) {
    return Loader::SubscribeFallbackLoadAsync(std::move(fallback));
  }
  static bool UnsubscribeFallbackLoadAsync(FallbackId id) { return Loader::UnsubscribeFallbackLoadAsync(id); }

  // The function-local static is built once, even with concurrent first calls, and keeps one
  // address, so other descriptions can point to it as their base.
  static const GloamTypeInfo& GloamType() {
    static const GloamTypeInfo info = Describe();
    return info;
  }

 private:
  // Fills in the defaults before the type's own hook runs, so DescribeGloamType can replace any of
  // them.
  static GloamTypeInfo Describe() {
    GloamTypeInfo info;
    info.name = ShortTypeName<TImplementation>();
    info.kind = Kind;
    info.is_gloam_asset = true;
    info.types = {typeid(TImplementation), typeid(TInterface), typeid(IGloamAsset)};
    info.get_or_load = [](std::string_view name) -> std::shared_ptr<IGloamAsset> {
      // TInterface need not derive from IGloamAsset, hence the run-time cast across the object; a
      // null asset stays null.
      return std::dynamic_pointer_cast<IGloamAsset>(Loader::GetOrLoad(name));
    };
    // The hook is optional: a type without an accessible DescribeGloamType compiles all the same
    // and keeps an empty declaration.
    if constexpr (requires(GloamTypeInfo& t) { TImplementation::DescribeGloamType(t); }) {
      TImplementation::DescribeGloamType(info);
    }
    return info;
  }
};

}  // namespace bc::support
