#pragma once

#include <string>
#include <vector>

#include "sim/skills/player_skill_base.h"

namespace bc::sim {

// The asset of a weapon's active-skill entry. The skill itself is played by
// the weapon; this asset has no hooks and only gives the description: the
// Desc text of the WeaponSkillTable row named like the asset, filled with
// some numbers of the value row of the same StringId. A missing row gives
// the empty text.
class WeaponSkillDescription : public PlayerSkillBase {
 public:
  // The value row's fields passed as arguments 0, 1, ... (1 = ValueA).
  WeaponSkillDescription(std::string name, std::vector<int> valueFields);
  std::string GetDesc() const override;

 private:
  std::string name_;
  std::vector<int> valueFields_;
};

class WST_000001 : public WeaponSkillDescription {
 public:
  WST_000001() : WeaponSkillDescription("WST_000001", {}) {}
};
class WST_000002 : public WeaponSkillDescription {
 public:
  WST_000002() : WeaponSkillDescription("WST_000002", {}) {}
};
class WST_000003 : public WeaponSkillDescription {
 public:
  WST_000003() : WeaponSkillDescription("WST_000003", {}) {}
};
// ValueB and ValueC.
class WST_000004 : public WeaponSkillDescription {
 public:
  WST_000004() : WeaponSkillDescription("WST_000004", {2, 3}) {}
};
// ValueC.
class WST_000005 : public WeaponSkillDescription {
 public:
  WST_000005() : WeaponSkillDescription("WST_000005", {3}) {}
};
// ValueA.
class WST_000006 : public WeaponSkillDescription {
 public:
  WST_000006() : WeaponSkillDescription("WST_000006", {1}) {}
};
class WST_000007 : public WeaponSkillDescription {
 public:
  WST_000007() : WeaponSkillDescription("WST_000007", {}) {}
};
class WST_000008 : public WeaponSkillDescription {
 public:
  WST_000008() : WeaponSkillDescription("WST_000008", {}) {}
};

}  // namespace bc::sim
