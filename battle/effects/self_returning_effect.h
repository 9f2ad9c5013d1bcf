#pragma once

#include <string_view>

#include "battle/effects/ps_object.h"

namespace bc::battle {

// A pooled effect that goes back to its pool a fixed time after it was
// taken out, for the effects whose spawner never gives them back (a boss's
// buff burst, an enemy's strike). A return by someone else first cancels
// its own.
class SelfReturningEffect : public PSObject {
 public:
  static constexpr std::string_view kTypeName = "SelfReturningEffect";

  // Seconds of scaled game time from the spawn to the return.
  double seconds = 1;

  void OnEnable() override;
  void OnDisable() override;
  engine::Component& CloneInto(engine::GameObject& target) const override;
};

// Lets effect templates carry a "SelfReturningEffect" with its "seconds"
// (a number above 0). Safe to call again.
void RegisterSelfReturningEffectComponent();

}  // namespace bc::battle
