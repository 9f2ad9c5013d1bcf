#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace bc::core {

// One client's share of the process-wide statics, for running several
// whole clients in one process. While a scope is entered the statics that
// registered a swap hold that client's state; outside every scope they hold
// what they held before (the process's own state). A new scope starts its
// client from the reset state. One scope is entered at a time, on the
// thread that runs the clients' frames.
//
// What a client owns swaps: its engine and main-thread queue, scenes,
// routines, preferences, resources, random seeds, device id, ports,
// sessions, relay and match state, its manager root and battle singletons. What stays shared, by kind:
// - loaded tables, sim rules, the assembled battle, skill and asset caches,
//   sprites, fonts and texts: read-only once loaded, the same for both;
// - the log console, structured log, thread pool, device clock and the
//   in-process link registry: the process's own machinery;
// - SDK fakes, reachability, locale, URL opener, haptics and consent: the
//   device's, installed by the test for both;
// - tween runners and journals: already kept per engine.
class ClientScope {
 public:
  ClientScope() = default;
  // The client's state is dropped inside the scope, so whatever its
  // destruction touches is still the client's own.
  ~ClientScope();
  ClientScope(const ClientScope&) = delete;
  ClientScope& operator=(const ClientScope&) = delete;

  // Throws std::logic_error when this or another scope is entered already,
  // or (Exit) when this one is not.
  void Enter();
  void Exit();
  bool IsEntered() const { return entered_; }

  // Enters `scope` for its lifetime.
  class Inside {
   public:
    explicit Inside(ClientScope& scope) : scope_(&scope) { scope_->Enter(); }
    ~Inside() { scope_->Exit(); }
    Inside(const Inside&) = delete;
    Inside& operator=(const Inside&) = delete;

   private:
    ClientScope* scope_;
  };

 private:
  // Indexed by registration; a null entry holds the reset state.
  std::vector<std::shared_ptr<void>> held_;
  std::vector<std::shared_ptr<void>> outside_;
  bool entered_ = false;
};

}  // namespace bc::core
