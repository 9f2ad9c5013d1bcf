#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sim_framework/ecs/entity_ref.h"
#include "platform/sim_framework/ecs/type_id.h"

namespace bc::fw {

class Frame;

// A system is a stateless rule object: all its state lives in the frame.
// OnInit runs once at the first tick of a new run (never after a restore
// for rejoin); Update runs every tick in the system order. A system that
// only receives signals leaves Update empty. Signals are interfaces that
// systems implement; the frame hands a signal to each implementing system
// in system order and returns when all have run.
class SystemBase {
 public:
  virtual ~SystemBase() = default;
  virtual std::string_view Name() const = 0;
  virtual void OnInit(Frame&) {}
  virtual void Update(Frame&) {}
};

// The framework's player-added signal: the frame, the player and whether it
// is the first time this player joined the run.
class ISignalOnPlayerAdded {
 public:
  virtual ~ISignalOnPlayerAdded() = default;
  virtual void OnPlayerAdded(Frame& f, PlayerRef player, bool firstTime) = 0;
};

class SystemList {
 public:
  void Add(std::unique_ptr<SystemBase> system) {
    systems_.push_back(std::move(system));
    receivers_.clear();
  }
  const std::vector<std::unique_ptr<SystemBase>>& All() const { return systems_; }

  // The systems implementing signal interface I, in system order (cached).
  template <typename I>
  const std::vector<void*>& Receivers() const {
    const auto id = TypeSeq<I>();
    if (receivers_.size() <= id) receivers_.resize(id + 1);
    // Entries live behind pointers: a signal raised inside another may add
    // an entry while the outer one is being walked.
    auto& entry = receivers_[id];
    if (!entry) {
      entry = std::make_unique<std::vector<void*>>();
      for (const auto& s : systems_) {
        if (auto* i = dynamic_cast<I*>(s.get())) entry->push_back(i);
      }
    }
    return *entry;
  }

 private:
  std::vector<std::unique_ptr<SystemBase>> systems_;
  mutable std::vector<std::unique_ptr<std::vector<void*>>> receivers_;
};

}  // namespace bc::fw
