#pragma once

// A battle over the whole assembly (sample tables, authored assets and
// templates, every installed rule), stepped tick by tick with commands
// sent for either slot.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/sim_framework/ecs/byte_stream.h"
#include "platform/sim_framework/ecs/command.h"
#include "platform/sim_framework/physics2d/transform2d.h"
#include "sim/assembly/battle_setup.h"
#include "sim/state/battle_frame.h"
#include "sim/state/commands.h"
#include "sim/state/events.h"
#include "sim/state/runtime_records.h"

namespace bc::sim::testing {

inline RuntimePlayer Joiner(int slot, std::int32_t weaponId) {
  RuntimePlayer rp;
  rp.playerNickname = fmt::format("P{}", slot + 1);
  rp.uuid = fmt::format("uuid-{}", slot + 1);
  rp.weaponId = weaponId;
  rp.weaponLevel = 1;
  rp.modeIdx = 1;
  return rp;
}

class AssembledBattle {
 public:
  AssembledBattle() : battle(BattleAssembly::Create(BattleContent::Below(std::string(BC_SOURCE_DIR) + "/content"))) {
    RuntimeConfig config;
    config.Seed = 5;
    frame = battle->Simulation().NewRun({5, 2, 60}, config.ToJson());
  }

  BattleFrame& F() { return BattleFrame::Of(*frame); }
  _globals_& G() { return F().Globals(); }

  void Queue(int slot, fw::DeterministicCommand& command) {
    fw::ByteWriter w;
    battle->Schema().WriteCommand(w, command);
    next.Players[static_cast<std::size_t>(slot)].Commands.push_back(w.Take());
  }
  void Join(int slot, const RuntimePlayer& rp) {
    fw::PlayerJoinCommand join;
    join.RuntimePlayerJson = rp.ToJson().dump();
    Queue(slot, join);
  }
  void Step() {
    battle->Simulation().Step(*frame, next, true);
    next = {};
  }
  // Steps until the section is entered; false when it is not within the ticks.
  bool StepUntil(EGameTurnSection section, int maxTicks = 3000) {
    for (int i = 0; i < maxTicks; ++i) {
      Step();
      if (G().TurnSection == section) return true;
    }
    return false;
  }
  // Both players joined, stepped to the first player's control phase.
  void StartTwoPlayers() {
    Join(0, Joiner(0, 1));
    Join(1, Joiner(1, 2));
    ASSERT_TRUE(StepUntil(EGameTurnSection::ControlSection));
  }
  template <typename E>
  std::vector<E> Raised() const {
    std::vector<E> out;
    const int slot = frame->GetSchema().EventSlot(fw::TypeSeq<E>());
    for (const auto& raised : frame->RaisedEvents()) {
      if (raised.Slot == slot) out.push_back(*static_cast<const E*>(raised.Data.get()));
    }
    return out;
  }
  FPVector2 Position(EntityRef e) { return F().Get<fw::Transform2D>(e).Position; }

  std::unique_ptr<BattleAssembly> battle;
  std::unique_ptr<fw::Frame> frame;
  fw::TickInput next;
};

}  // namespace bc::sim::testing
