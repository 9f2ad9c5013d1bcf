#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/json.h"
#include "platform/sim_framework/assets/asset_store.h"
#include "platform/sim_framework/ecs/frame.h"
#include "platform/sim_framework/ecs/frame_timer.h"

namespace bc::sim {

// One timed action of a section's list.
struct SectionAction {
  std::string actionName;  // label for the editor; not read by the rules
  bool showDetail = false;  // editor display flag; not read by the rules
  float duration = 0;       // seconds the action waits
  std::string eventName;    // the action operation to play
  int idx = 0;              // position in the list plus 1, set by Bake
};

// The base of every section timing asset: an ordered list of named timed
// actions and the name index built from it when the asset is authored.
class SectionBaseData : public fw::AssetObject {
 public:
  std::vector<SectionAction> sectionActions;
  std::map<std::string, SectionAction, std::less<>> eventDict;

  // Builds the name index: idx = position + 1; the first entry of a name wins.
  void Bake();

  // Plays the named action once: false when the index or the class lacks
  // the name, else the action's answer (true when done).
  bool PlayAction(fw::Frame& f, std::string_view name) const;

  // The indexed entry of a name, or nullptr.
  const SectionAction* FindAction(std::string_view name) const;

  // Whether this class has an action operation of that name.
  bool HasOperation(std::string_view name) const { return Operation(name).has_value(); }

  // ceil(ConvertToFP(duration) / DeltaTime) for the entry of name (0
  // without an entry): the ticks a timed action waits.
  int TicksOf(const fw::Frame& f, std::string_view name) const;

  // Reads the list from an asset body and bakes it; a list that names an
  // action this class lacks would keep its section waiting for ever, so
  // it is refused (FormatException).
  void ReadActions(const core::Json& body);

 protected:
  // The class's own action table: plays the operation called name, or
  // nothing when the class has none.
  virtual std::optional<bool> RunOperation(fw::Frame& f, std::string_view name) const;
  virtual std::optional<int> Operation(std::string_view name) const;

  // The timed-action pattern over the timer in the section's component:
  // when the timer is unset, start() and start it for the entry's duration;
  // while it runs, not done; then unset it, finish() and report done.
  template <typename Start, typename Finish>
  bool PlayTimed(fw::Frame& f, std::string_view name, fw::FrameTimer& timer, Start&& start, Finish&& finish) const {
    if (!timer.IsSet()) {
      start();
      timer = fw::FrameTimer::FromFrames(f, TicksOf(f, name));
    }
    if (timer.IsRunning(f)) return false;
    timer.Reset();
    finish();
    return true;
  }
};

// An action table of one class: names and member operations, in the order
// of the class's declaration.
template <typename Class>
using SectionOperation = bool (Class::*)(fw::Frame&) const;

template <typename Class>
struct SectionOperationEntry {
  std::string_view Name;
  SectionOperation<Class> Run;
};

// A timing asset class with its own action table: Derived::Operations()
// returns a span of SectionOperationEntry<Derived>.
template <typename Derived>
class SectionDataWithActions : public SectionBaseData {
 protected:
  std::optional<bool> RunOperation(fw::Frame& f, std::string_view name) const override {
    const auto i = Operation(name);
    if (!i) return std::nullopt;
    return (static_cast<const Derived*>(this)->*Derived::Operations()[static_cast<std::size_t>(*i)].Run)(f);
  }
  std::optional<int> Operation(std::string_view name) const override {
    const auto table = Derived::Operations();
    for (std::size_t i = 0; i < table.size(); ++i) {
      if (table[i].Name == name) return static_cast<int>(i);
    }
    return std::nullopt;
  }
};

}  // namespace bc::sim
