#pragma once

#include "battle/scene/base_view.h"
#include "platform/async/task.h"

namespace bc::battle {

// The end-of-battle result.
class GameResultPopup : public BaseView {
 public:
  // Opens the popup as a loss for the local player; unless `immediately`,
  // after one second of game time.
  virtual async::Task<void> ForceGameResultPopup(bool /*immediately*/) { co_return; }
};

}  // namespace bc::battle
