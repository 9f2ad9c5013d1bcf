#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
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

// The swap of statics reached through `gets` (each a function returning a
// reference to one): their values are moved out whole and assigned back.
// Swaps run on the thread that runs the clients' frames, between frames.
template <typename... Gets>
StaticSwap MovesEach(Gets... gets) {
  using Saved = std::tuple<std::remove_reference_t<decltype(gets())>...>;
  return StaticSwap{[gets...]() -> std::shared_ptr<void> { return std::make_shared<Saved>(std::move(gets())...); },
                    [gets...](std::shared_ptr<void> saved) {
                      std::apply([&](auto&... values) { ((gets() = std::move(values)), ...); },
                                 *static_cast<Saved*>(saved.get()));
                    }};
}

template <typename Get>
StaticSwap MovesState(Get get) {
  return MovesEach(get);
}

// The swap of the named members of the struct `get` reaches, for a state
// that cannot move whole (it holds its own mutex).
template <typename Get, typename... Members>
StaticSwap MovesMembers(Get get, Members... members) {
  return MovesEach([get, members]() -> auto& { return get().*members; }...);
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
