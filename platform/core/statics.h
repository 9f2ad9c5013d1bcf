#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace bc::core {

// How a static that each client of the process holds on its own is moved
// out (its state taken whole; the registry resets it afterwards) and moved
// back in. A registration without one is shared by every client.
struct StaticSwap {
  std::function<std::shared_ptr<void>()> save;
  std::function<void(std::shared_ptr<void>)> restore;

  explicit operator bool() const { return save && restore; }
};

// The swap of a static reached through `get` (a function returning a
// reference to it): its value is moved out whole and assigned back.
template <typename Get>
StaticSwap MovesState(Get get) {
  using T = std::remove_reference_t<decltype(get())>;
  return StaticSwap{[get]() -> std::shared_ptr<void> { return std::make_shared<T>(std::move(get())); },
                    [get](std::shared_ptr<void> saved) { get() = std::move(*static_cast<T*>(saved.get())); }};
}

// Process-wide statics (facades, caches, singletons) register how to return to
// their first state, so that every test can start clean; those each client
// holds on its own also register their swap (see ClientScope).
void RegisterStaticReset(std::string_view name, std::function<void()> reset, StaticSwap swap = {});

// Runs every registered reset in registration order.
void ResetAllStatics();

// Registers at static-initialisation time: `static StaticReset r{"name", [] {...}};`
struct StaticReset {
  StaticReset(std::string_view name, std::function<void()> reset, StaticSwap swap = {}) {
    RegisterStaticReset(name, std::move(reset), std::move(swap));
  }
};

namespace detail {

struct RegisteredStatic {
  std::string name;
  std::function<void()> reset;
  StaticSwap swap;
};

// A snapshot of the registrations that have a swap, in registration order,
// with each one's index among all registrations.
std::vector<std::pair<std::size_t, RegisteredStatic>> SwappableStatics();

}  // namespace detail

}  // namespace bc::core
