#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "backend/core/log/nim_log.h"
#include "backend/core/protocol/rpc_sender_registry.h"
#include "platform/core/statics.h"

namespace bc::backend {

// A finder answers Find<I>() with the sender class of contract I, or none.
template <typename F, typename I>
concept RpcTypeFinderFor = std::default_initializable<F> && requires(const F finder) {
  { F::Name } -> std::convertible_to<std::string_view>;
  { finder.template Find<I>() } -> std::same_as<std::optional<RpcSenderClass>>;
};

// Builds the sender of contract I over a connection. The class is looked up
// once per process (per contract and finder) and the outcome kept: a class
// that cannot be built is reported once when looked up, then once per Create.
template <RpcContract I, typename Finder>
  requires RpcTypeFinderFor<Finder, I>
class RpcInstanceResolver {
 public:
  static std::shared_ptr<I> Create(IMessageRequester& requester) {
    const Factory factory = FactoryOnce();
    if (factory.missing) {
      NimLog::InternalError(Described("resolver factory is null. "));
      return nullptr;
    }
    if (!factory.constructor) {
      NimLog::InternalError(std::string("rpc class has many constructors. ").append(factory.class_name));
      return nullptr;
    }
    return std::dynamic_pointer_cast<I>(factory.constructor(requester));
  }

 private:
  struct Factory {
    bool missing = true;
    std::string class_name;
    RpcSenderClass::Constructor constructor;  // empty unless exactly one
  };

  struct Slot {
    std::mutex mutex;
    std::optional<Factory> factory;
  };

  static std::string Described(std::string_view text) {
    std::string line(text);
    line.append(RpcInterfaceName<I>()).append(", finder:").append(Finder::Name);
    return line;
  }

  static Factory Build() {
    Factory factory;
    auto found = Finder().template Find<I>();
    if (!found) {
      NimLog::InternalError(Described("not found rpc class. interface! "));
      return factory;
    }
    factory.missing = false;
    factory.class_name = found->name;
    if (found->constructors.size() != 1) {
      NimLog::InternalError(std::string("rpc class must have only one constructor. ").append(found->name));
      return factory;
    }
    factory.constructor = found->constructors.front();
    return factory;
  }

  static Factory FactoryOnce() {
    static Slot slot;
    static const core::StaticReset reset{Described("backend::RpcInstanceResolver "), [] {
                                           std::lock_guard lock(slot.mutex);
                                           slot.factory.reset();
                                         }};
    std::lock_guard lock(slot.mutex);
    if (!slot.factory) slot.factory = Build();
    return *slot.factory;
  }
};

}  // namespace bc::backend
