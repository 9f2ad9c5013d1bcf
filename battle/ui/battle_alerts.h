#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/tables/rows/enemy_rows.h"
#include "platform/async/task.h"
#include "platform/engine/scene/component.h"

namespace bc::battle {

// A short banner over the HUD. ShowAlert's task completes when the banner's
// display step ends; Show and Hide put it up and take it down.
class BaseAlert : public engine::Component {
 public:
  bool IsShow() const { return isShow_; }

  virtual async::Task<void> ShowAlert();
  virtual void Show() { isShow_ = true; }
  virtual void Hide() { isShow_ = false; }

 protected:
  bool isShow_ = false;
};

// Whose turn begins.
class PlayerTurnAlert : public BaseAlert {
 public:
  virtual void Init(bool /*isLocalPlayerTurn*/, const std::string& /*nickname*/) {}
};

// The turn ran out of time.
class TimeOutAlert : public BaseAlert {};

// How many enemies one attack hit.
class HitAlert : public BaseAlert {
 public:
  virtual void Init(std::int32_t /*hitCount*/) {}
};

// An ability or weapon skill announcing its effect.
class AbilityAlert : public BaseAlert {
 public:
  virtual void Init(std::int32_t /*abilityId*/) {}
};

// A boss or a group of strong enemies is about to appear.
class BossAlert : public BaseAlert {
 public:
  virtual void Init(std::int32_t /*count*/, const std::vector<std::shared_ptr<const data::EnemyTable>>& /*rows*/,
                    bool /*isBoss*/) {}
};

}  // namespace bc::battle
