#include "platform/core/client_scope.h"

#include <stdexcept>
#include <utility>

#include "platform/core/statics.h"

namespace bc::core {
namespace {

ClientScope*& EnteredScope() {
  static ClientScope* entered = nullptr;
  return entered;
}

std::shared_ptr<void> Take(std::vector<std::shared_ptr<void>>& slots, std::size_t index) {
  if (index >= slots.size()) return nullptr;
  return std::exchange(slots[index], nullptr);
}

void Put(std::vector<std::shared_ptr<void>>& slots, std::size_t index, std::shared_ptr<void> state) {
  if (index >= slots.size()) slots.resize(index + 1);
  slots[index] = std::move(state);
}

// Moves every swappable static's live state into `into` (leaving it reset)
// and puts `from`'s state in its place. A static registered while the
// scope was entered had only its reset state outside, and keeps that.
void SwapAll(std::vector<std::shared_ptr<void>>& into, std::vector<std::shared_ptr<void>>& from) {
  for (auto& [index, registered] : detail::SwappableStatics()) {
    Put(into, index, registered.swap.save());
    registered.reset();
    if (auto state = Take(from, index)) registered.swap.restore(std::move(state));
  }
}

}  // namespace

ClientScope::~ClientScope() {
  if (entered_) Exit();
  bool holdsState = false;
  for (const auto& state : held_) holdsState = holdsState || state != nullptr;
  if (!holdsState || EnteredScope() != nullptr) return;
  Enter();
  for (auto& [index, registered] : detail::SwappableStatics()) registered.reset();
  Exit();
}

void ClientScope::Enter() {
  if (EnteredScope() != nullptr) throw std::logic_error("a client scope is entered already");
  SwapAll(outside_, held_);
  EnteredScope() = this;
  entered_ = true;
}

void ClientScope::Exit() {
  if (EnteredScope() != this) throw std::logic_error("this client scope is not entered");
  SwapAll(held_, outside_);
  EnteredScope() = nullptr;
  entered_ = false;
}

}  // namespace bc::core
