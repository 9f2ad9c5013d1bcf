#pragma once

#include <string>

#include "platform/engine/asset.h"
#include "support/settings_asset/gloam_statics.h"

namespace bc::support {

// Base of a settings asset that finds itself by naming convention:
//   class MySettings : public GloamObject<MySettings> { ... };
//   class Impl : public GloamObject<ISettings, Impl>, public ISettings { ... };
// The asset is the JSON file (or registered builder) at the type's resource
// path; override ReadJson to take its fields.
template <typename TInterface, typename TImplementation = TInterface>
class GloamObject : public engine::Asset,
                    public IGloamAsset,
                    public GloamStatics<TInterface, TImplementation, GloamTypeKind::Asset> {
 public:
  const std::string& Name() const override { return engine::Asset::Name(); }
  void OnCreate() override {}
  void OnLoad() override {}
  async::Task<void> OnLoadAsync(async::CancellationToken) override { return async::CompletedTask(); }
  // Writing assets back is an editor feature; the player does nothing.
  void SaveImmediately() {}
};

}  // namespace bc::support
