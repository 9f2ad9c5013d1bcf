#pragma once

#include <any>

#include "platform/core/event.h"

namespace bc::shell {

// Raised by a tweener when its play ends, with no argument (an empty value);
// `value` is free for whoever binds it.
class TweenEvent : public core::Event<const std::any&> {
 public:
  std::any value;
};

}  // namespace bc::shell
