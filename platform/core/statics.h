#pragma once

#include <functional>
#include <string_view>

namespace bc::core {

// Process-wide statics (facades, caches, singletons) register how to return to
// their first state, so that every test can start clean.
void RegisterStaticReset(std::string_view name, std::function<void()> reset);

// Runs every registered reset in registration order.
void ResetAllStatics();

// Registers at static-initialisation time: `static StaticReset r{"name", [] {...}};`
struct StaticReset {
  StaticReset(std::string_view name, std::function<void()> reset) {
    RegisterStaticReset(name, std::move(reset));
  }
};

}  // namespace bc::core
