#pragma once

namespace bc::battle {

// Lets the range entity's template carry its view and the indicator
// templates their controllers. References are child paths from the
// template's root:
//   {"type": "RangeView", "normalAttackRangeGroup": "NormalAttack", "skillRangeGroup": "Skill"}
//   {"type": "CircleRangeController", "circleSprite": "Circle", "centerSprite": "Center",
//    "lineL": "LineL", "lineR": "LineR", "defaultColor": [1, 1, 1, 0.5]}
//   {"type": "FixedRangeController"}, {"type": "MultipleRangeController"},
//   {"type": "PlumSkillRangeController"}
// Safe to call again.
void RegisterRangePrefabComponents();

}  // namespace bc::battle
