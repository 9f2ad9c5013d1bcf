#pragma once

#include <string_view>

#include "platform/engine/scene/component.h"
#include "platform/engine/ui/cloneable.h"

namespace bc::battle {

// Template data for an effect that gives itself back: each time its pooled
// instance is spawned it returns to its pool `seconds` later (scaled game
// time), for effects whose spawner never gives them back.
class PSObjectSelfReturn : public engine::Component, public engine::ICloneableComponent {
 public:
  static constexpr std::string_view kTypeName = "SelfReturn";

  double seconds = 1;

  void OnEnable() override;
  // Put away early by someone else, it drops its own return, which would
  // otherwise cut short its next time out.
  void OnDisable() override;

  engine::Component& CloneInto(engine::GameObject& target) const override;
};

}  // namespace bc::battle
