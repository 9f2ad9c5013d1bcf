#pragma once

#include <string>

#include "platform/engine/scene/component.h"
#include "platform/engine/scene/game_object.h"
#include "support/settings_asset/gloam_statics.h"

namespace bc::support {

// Base of settings carried by a component on a stored object: the object
// template at the type's resource path, whose root has this component.
// Its name is the object's name.
template <typename TInterface, typename TImplementation = TInterface>
class GloamBehaviour : public engine::Component,
                       public IGloamAsset,
                       public GloamStatics<TInterface, TImplementation, GloamTypeKind::Component> {
 public:
  const std::string& Name() const override { return gameObject().name(); }
  void OnCreate() override {}
  void OnLoad() override {}
  async::Task<void> OnLoadAsync(async::CancellationToken) override { return async::CompletedTask(); }
};

}  // namespace bc::support
