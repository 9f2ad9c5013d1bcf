#pragma once

#include "platform/core/errors.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/scene/object.h"
#include "platform/engine/ui/cloneable.h"
#include "platform/engine/ui/image.h"

namespace bc::support::splash {

// The component of the logo template: names its sub-logo image.
class VelmoraSplash : public engine::Component, public engine::ICloneableComponent {
 public:
  engine::ObjectRef<engine::Image> SubLogoImage;

  engine::Component& CloneInto(engine::GameObject& target) const override;
  void RemapReferences(const engine::CloneMap& map) override;
};

// A reference that was required but not set.
class NullReferenceException : public core::Exception {
 public:
  using core::Exception::Exception;
  std::string_view TypeName() const noexcept override { return "NullReferenceException"; }
};

}  // namespace bc::support::splash
