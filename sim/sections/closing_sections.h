#pragma once

#include <string_view>

#include "platform/sim_framework/ecs/system.h"
#include "sim/state/signals.h"

// The systems of the sections that close a turn (level-up, ability choice,
// end of turn), the result and the tutorial's own sections. Each receives
// only its own section's entry and update signals.
namespace bc::sim {

#define BC_SIM_DECLARE_CLOSING_SECTION_(Section)             \
  class Section final : public fw::SystemBase,               \
                        public ISignalOn##Section##_Init,    \
                        public ISignalOn##Section##_Update { \
   public:                                                   \
    std::string_view Name() const override { return #Section; } \
    void On##Section##_Init(fw::Frame& f) override;          \
    void On##Section##_Update(fw::Frame& f) override;        \
  };
BC_SIM_DECLARE_CLOSING_SECTION_(LevelUpSection)
BC_SIM_DECLARE_CLOSING_SECTION_(SelectAbilitySection)
BC_SIM_DECLARE_CLOSING_SECTION_(EndTurnSection)
BC_SIM_DECLARE_CLOSING_SECTION_(ResultSection)
BC_SIM_DECLARE_CLOSING_SECTION_(MoveTutorialSection)
BC_SIM_DECLARE_CLOSING_SECTION_(AttackTutorialSection)
BC_SIM_DECLARE_CLOSING_SECTION_(SkillTutorialSection)
BC_SIM_DECLARE_CLOSING_SECTION_(EndTutorialSection)
#undef BC_SIM_DECLARE_CLOSING_SECTION_

}  // namespace bc::sim
