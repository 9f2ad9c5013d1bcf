#pragma once

#include "battle/views/base_entity_view_component.h"
#include "sim/state/events.h"

namespace bc::battle {

// The rotten toad's poison floor: sized by the area's ValueA, it flashes a
// pooled floor effect each time the simulation activates the area and
// leaves a pooled notice where it was when the area is removed.
class AOE_000005_View : public BaseEntityViewComponent {
 public:
  static constexpr const char* kFloorEffect = "Fx_RottenToad_Floor";
  static constexpr double kFloorSeconds = 1;
  static constexpr const char* kDestroyEffect = "FX_Notify_RottenToadSkill_Destroy";
  static constexpr double kDestroySeconds = 2;

  // The area's ValueA, from activation to deactivation.
  float aoeScale = 0;

  void OnInitialize() override;
  void OnActivate(const fw::Frame& frame) override;
  void OnDeactivate() override;

 private:
  void AoeActivateEffect(const fw::Frame& frame, const sim::EventAoeActivateEffect& event);
  // A pooled effect at the view's world position, sized as the area, back
  // in its pool after `seconds`.
  void SpawnEffect(const char* key, double seconds);

  // False for an area that had no AOEModel: its effects keep their template scale.
  bool sized_ = false;
};

}  // namespace bc::battle
