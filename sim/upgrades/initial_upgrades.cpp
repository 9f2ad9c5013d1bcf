/*
 * Describes one-time upgrades as data: a table lists, per upgrade number, the changes to the
 * target entry and the stat additions. Registration turns each row into a factory for an
 * InitialUpgrade, whose OnInitialize applies the changes in order and then the stats. A new
 * upgrade of this sort needs only a table row.
 */
#include "sim/upgrades/initial_upgrades.h"

#include <memory>
#include <string>

#include "sim/upgrades/upgrade_support.h"

namespace bc::sim {
namespace {

using Op = TargetTune::Op;
using namespace entry_fields;

// The first field belongs to the target entry and the source to the upgrade's own entry, so Set(E)
// copies the upgrade's ValueA into the target's ValueE.
TargetTune Set(EntryField field, EntryField source = A) { return {field, Op::Set, source}; }
TargetTune Add(EntryField field, EntryField source = A) { return {field, Op::Add, source}; }
TargetTune Multiply(EntryField field) { return {field, Op::Multiply, A}; }
StatGain Gain(EStat stat, EntryField source = A) { return {stat, source, false}; }
StatGain Loss(EStat stat, EntryField source = A) { return {stat, source, true}; }

struct Listed {
  int Number;  // of CA_300000 + Number
  std::vector<TargetTune> Tunes;
  std::vector<StatGain> Gains;
};

// Every upgrade whose whole effect is made at initialisation.
const std::vector<Listed>& Upgrades() {
  // Row 1 lowers AttackRangeRate by ValueA and raises AttackRate by ValueB. Row 15 also writes the
  // upgrade row's Id into ValueH, which is why its source is null.
  static const std::vector<Listed> list = {
      {1, {}, {Loss(EStat::AttackRangeRate), Gain(EStat::AttackRate, B)}},
      {3, {Set(D)}, {}},
      {4, {Multiply(A)}, {}},
      {5, {Add(B)}, {}},
      {6, {}, {Gain(EStat::ExecutionRate)}},
      {8, {}, {Gain(EStat::CriticalDamage)}},
      {9, {Add(B)}, {}},
      {11, {Set(E)}, {}},
      {15, {Set(F), Set(G, B), {H, Op::Set, nullptr, true}}, {}},
      {16, {Add(C, B)}, {Gain(EStat::ActiveSkillScaleRate)}},
      {19, {Set(D)}, {}},
      {20, {Set(D)}, {}},
      {21, {Set(Cond)}, {}},
      {22, {Set(E)}, {}},
      {23, {Set(A, A), Set(B, B), Set(C, C)}, {}},
      {24, {Set(F)}, {}},
      {25, {Add(B)}, {}},
      {26, {Add(A)}, {}},
      {27, {Set(E)}, {}},
      {28, {Add(C)}, {}},
      {29, {Add(B)}, {}},
      {30, {Add(D)}, {}},
      {31, {Set(F)}, {}},
      {33, {Add(B)}, {}},
      {34, {Add(C)}, {}},
      {36, {Add(F)}, {}},
      {40, {Add(H)}, {}},
      {41, {Add(B)}, {}},
      {42, {Add(C)}, {}},
      {44, {Add(D)}, {}},
      {45, {Add(A)}, {}},
      {47, {Add(A)}, {}},
      {48, {Add(B)}, {}},
      {49, {Set(Cond)}, {}},
      {50, {}, {Gain(EStat::AttackRangeRate)}},
      {51, {Add(B)}, {}},
      {56, {Add(B)}, {}},
      {57, {}, {Gain(EStat::AttackRate)}},
      {58, {}, {Gain(EStat::MaxHealthRate)}},
      {59, {}, {Gain(EStat::SkillAttackRate)}},
      {60, {Add(B)}, {}},
      {61, {}, {Gain(EStat::AttackRate)}},
      {62, {}, {Gain(EStat::MaxDistance)}},
      {63, {}, {Gain(EStat::SkillAttackRate)}},
      {64, {Add(B)}, {}},
  };
  return list;
}

// Pads to three digits, so 3 gives CA_300003 and 15 gives CA_300015. The number must have at most
// three digits, since the padding length is unsigned.
std::string NameOf(int number) {
  std::string digits = std::to_string(number);
  return "CA_300" + std::string(3 - digits.size(), '0') + digits;
}

}  // namespace

void ApplyTune(const TargetTune& tune, const PlayerSkillData& d, PlayerSkillData& target) {
  FP source = FP::_0;
  if (tune.FromRowId) {
    // Without a row the source stays zero, and a Set then writes zero.
    if (const auto row = UpgradeSupport::Row(d)) source = FP(row->Id);
  } else {
    // Source is dereferenced only on this branch, so a tune not marked FromRowId must name one.
    source = d.*tune.Source;
  }
  FP& field = target.*tune.Field;
  switch (tune.Operation) {
    case Op::Set: field = source; break;
    case Op::Add: field = field + source; break;
    case Op::Multiply: field = field * source; break;
  }
}

void InitialUpgrade::OnInitialize(fw::Frame& f, PlayerSkillData& d) const {
  if (!tunes_.empty()) {
    PlayerSkillData* target = UpgradeSupport::Target(f, d);
    // Leaving here also skips the stat additions. Upgrades with stats alone never look for a
    // target, so they work without one.
    if (target == nullptr) return;
    for (const auto& tune : tunes_) ApplyTune(tune, d, *target);
  }
  for (const auto& gain : gains_) UpgradeSupport::AddStat(f, d, gain.Subtract ? -(d.*gain.Source) : d.*gain.Source, gain.Stat);
}

InitialUpgrade MakeCa300013Initial() { return InitialUpgrade({Add(B)}, {}); }

void RegisterInitialUpgradeTypes(fw::AssetStore& store) {
  for (const auto& listed : Upgrades()) {
    // The lambda keeps a reference to its table row, which stays valid because the table is a
    // static that is never changed. Each built object copies the row's lists, and the content JSON
    // is not read.
    store.RegisterType(NameOf(listed.Number), [&listed](const core::Json&) -> std::unique_ptr<fw::AssetObject> {
      return std::make_unique<InitialUpgrade>(listed.Tunes, listed.Gains);
    });
  }
}

}  // namespace bc::sim
