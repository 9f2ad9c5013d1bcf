#pragma once

#include "platform/sim_framework/ecs/frame.h"
#include "sim/sections/section_components.h"

// Signals of the battle: synchronous calls from one rule to the systems
// that implement them; the raiser waits until every receiver has run.
namespace bc::sim {

// The end of a hero's travel.
class ISignalOnCharacterMoveEnd {
 public:
  virtual ~ISignalOnCharacterMoveEnd() = default;
  virtual void OnCharacterMoveEnd(fw::Frame& f) = 0;
};

// Each turn section's entry and update signal, received by that section's
// own system: ISignalOn<Section>_Init::On<Section>_Init(f) and
// ISignalOn<Section>_Update::On<Section>_Update(f).
#define BC_SIM_SECTION_SIGNALS_(Component, Section)      \
  class ISignalOn##Section##_Init {                      \
   public:                                               \
    virtual ~ISignalOn##Section##_Init() = default;      \
    virtual void On##Section##_Init(fw::Frame& f) = 0;   \
  };                                                     \
  class ISignalOn##Section##_Update {                    \
   public:                                               \
    virtual ~ISignalOn##Section##_Update() = default;    \
    virtual void On##Section##_Update(fw::Frame& f) = 0; \
  };

BC_SIM_SECTION_COMPONENTS(BC_SIM_SECTION_SIGNALS_)
#undef BC_SIM_SECTION_SIGNALS_

}  // namespace bc::sim
