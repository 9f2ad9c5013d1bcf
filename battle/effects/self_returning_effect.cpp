/*
 * Schedules a pooled effect's own return each time it is enabled while out of its pool, and
 * cancels that return when it is disabled. Templates and clones carry just the delay.
 */
#include "battle/effects/self_returning_effect.h"

#include <string>

#include "platform/core/errors.h"
#include "platform/core/json.h"
#include "platform/engine/scene/prefab.h"

namespace bc::battle {

void SelfReturningEffect::OnEnable() {
  // Made under its pool and put on the stack, an instance is not out yet.
  if (Pool != nullptr && !inPool) ReturnDelay(seconds);
}

void SelfReturningEffect::OnDisable() { CancelInvoke(); }

engine::Component& SelfReturningEffect::CloneInto(engine::GameObject& target) const {
  auto& copy = target.AddComponent<SelfReturningEffect>();
  copy.seconds = seconds;
  return copy;
}

void RegisterSelfReturningEffectComponent() {
  engine::PrefabComponents::Register(std::string(SelfReturningEffect::kTypeName), [](engine::GameObject& o, const core::Json& j) {
    auto& effect = o.AddComponent<SelfReturningEffect>();
    core::ReadField(j, "seconds", effect.seconds);
    // Negated so that NaN is refused too, which a test for `seconds <= 0` would let through.
    if (!(effect.seconds > 0)) throw core::FormatException("A SelfReturningEffect needs seconds above 0.");
  });
}

}  // namespace bc::battle
