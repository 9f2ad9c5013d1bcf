#pragma once

#include <cstdint>

#include "platform/sim_framework/ecs/byte_stream.h"
#include "platform/sim_framework/ecs/command.h"
#include "platform/sim_framework/ecs/schema.h"
#include "sim/state/value_types.h"

// The battle's commands, fields in wire order. They are registered after
// the framework's own command, in this order.
namespace bc::sim {

// The launch of the current hero along the released drag.
class CommandMoveToTarget : public fw::Command<CommandMoveToTarget> {
 public:
  FPVector2 DragStartPoint;
  FPVector2 DragCurrentPoint;
  PlayerRef CommandPlayer;
  void Serialize(fw::Serializer& s) override {
    s.Serialize(DragStartPoint);
    s.Serialize(DragCurrentPoint);
    s.Serialize(CommandPlayer);
  }
};

// A mark or a confirmation of an offer of the ability selection.
class CommandCheckAbilityItem : public fw::Command<CommandCheckAbilityItem> {
 public:
  PlayerRef AbilityCheckedPlayer;
  std::int32_t CheckItemIndex = 0;
  bool IsConfirmed = false;
  std::int32_t ConfirmedAbilityId = 0;
  void Serialize(fw::Serializer& s) override {
    s.Serialize(AbilityCheckedPlayer);
    s.Serialize(CheckItemIndex);
    s.Serialize(IsConfirmed);
    s.Serialize(ConfirmedAbilityId);
  }
};

// The tutorial's end screen is done.
class CommandTutorialEnd : public fw::Command<CommandTutorialEnd> {
 public:
  void Serialize(fw::Serializer&) override {}
};

// The sending player leaves the battle.
class CommandPlayerDisconnect : public fw::Command<CommandPlayerDisconnect> {
 public:
  void Serialize(fw::Serializer&) override {}
};

// Debugging aid: defeats the current hero. Honoured only in builds made
// with the cheat option.
class CommandCheatDefeat : public fw::Command<CommandCheatDefeat> {
 public:
  void Serialize(fw::Serializer&) override {}
};

// Debugging aid: jumps to a wave. Honoured only in builds made with the
// cheat option.
class CommandCheatSetWave : public fw::Command<CommandCheatSetWave> {
 public:
  std::int32_t targetWave = 0;
  void Serialize(fw::Serializer& s) override { s.Serialize(targetWave); }
};

void AddBattleCommands(fw::Schema& schema);

// Whether this build honours the two debugging commands (the BC_SIM_CHEATS
// build option; off by default and in release builds).
#ifdef BC_SIM_CHEATS
inline constexpr bool kCheatCommandsEnabled = true;
#else
inline constexpr bool kCheatCommandsEnabled = false;
#endif

}  // namespace bc::sim
