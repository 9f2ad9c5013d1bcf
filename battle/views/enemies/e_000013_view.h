#pragma once

#include <string_view>
#include <vector>

#include "battle/effects/box_skill_range.h"
#include "battle/views/enemy_view.h"
#include "platform/engine/scene/object.h"

namespace bc::battle {

// The beam fan: while it aims, a box marks each beam, fanned about the
// direction to its target; when it fires, every box plays its strike.
class E_000013_View final : public EnemyView {
 public:
  static constexpr std::string_view kTypeName = "E_000013_View";
  static constexpr std::string_view kBoxKey = "E_000013_BoxSkillRange";

  std::vector<engine::ObjectRef<E_000013_BoxSkillRange>> skillRangeList;

  // The beams' turns from the aim in degrees: 0, −spread, +spread,
  // −2·spread, +2·spread, ...
  static std::vector<float> FanOffsets(int count, float spread);

 protected:
  void EnemySkillRangeOn(const fw::Frame& frame, const sim::EventEnemySkillRangeOn& event) override;
  void EnemySkillRangeOff(const fw::Frame& frame, const sim::EventEnemySkillRangeOff& event) override;
};

}  // namespace bc::battle
