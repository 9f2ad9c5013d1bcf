#pragma once

#include <string_view>

#include "platform/sim_framework/ecs/system.h"
#include "sim/state/signals.h"

// The systems of the turn sections from the game start to the enemies'
// battle phase. Each receives only its own section's entry and update
// signals; all its state is in its component on the section entity.
namespace bc::sim {

#define BC_SIM_DECLARE_SECTION_SYSTEM_(Section)                       \
  class Section final : public fw::SystemBase,                        \
                        public ISignalOn##Section##_Init,             \
                        public ISignalOn##Section##_Update {          \
   public:                                                            \
    std::string_view Name() const override { return #Section; }       \
    void On##Section##_Init(fw::Frame& f) override;                   \
    void On##Section##_Update(fw::Frame& f) override;                 \
  };
BC_SIM_DECLARE_SECTION_SYSTEM_(GameStartSection)
BC_SIM_DECLARE_SECTION_SYSTEM_(StartTurnSection)
BC_SIM_DECLARE_SECTION_SYSTEM_(SpawnSection)
BC_SIM_DECLARE_SECTION_SYSTEM_(EnemyStartTurnSection)
BC_SIM_DECLARE_SECTION_SYSTEM_(BeforeMoveSection)
BC_SIM_DECLARE_SECTION_SYSTEM_(ControlSection)
BC_SIM_DECLARE_SECTION_SYSTEM_(MoveSection)
BC_SIM_DECLARE_SECTION_SYSTEM_(BattleSection)
BC_SIM_DECLARE_SECTION_SYSTEM_(TimeOutSection)
BC_SIM_DECLARE_SECTION_SYSTEM_(EnemyBattleSection)
#undef BC_SIM_DECLARE_SECTION_SYSTEM_

}  // namespace bc::sim
