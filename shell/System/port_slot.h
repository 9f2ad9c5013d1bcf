#pragma once

#include <memory>
#include <typeinfo>
#include <utility>

#include "platform/core/statics.h"

namespace bc::shell {

// The one implementation of `Interface` a port hands out: a `Default` until
// another is set, and again after a reset or when none is set.
template <typename Interface, typename Default>
class PortSlot {
 public:
  static std::shared_ptr<Interface> Get() { return Current(); }
  static void Set(std::shared_ptr<Interface> implementation) {
    Current() = implementation ? std::move(implementation) : std::make_shared<Default>();
  }

 private:
  static std::shared_ptr<Interface>& Current() {
    static std::shared_ptr<Interface> current = std::make_shared<Default>();
    static const core::StaticReset reset{typeid(Interface).name(), [] { Set(nullptr); },
                                         core::MovesState([]() -> std::shared_ptr<Interface>& { return current; })};
    return current;
  }
};

}  // namespace bc::shell
