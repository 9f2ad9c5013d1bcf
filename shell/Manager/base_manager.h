#pragma once

#include "platform/async/task.h"
#include "platform/engine/scene/component.h"

namespace bc::shell {

// Base of every client manager: the root starts and stops its managers
// through these two steps. Both do nothing unless a manager overrides them.
class BaseManager : public engine::Component {
 public:
  virtual async::Task<void> OnInitialize();
  virtual async::Task<void> OnDispose();
};

}  // namespace bc::shell
