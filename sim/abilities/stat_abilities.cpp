/*
 * Turns two tables of class names and stat effects into registered asset types.
 * RegisterStatAbilityTypes moves each effect list into a factory, and the factory builds a
 * TimedStatAbility or an InitStatAbility from it. A timed ability with no TotalTime applies its
 * effects at once; otherwise it passes through OnStart, OnRunning and OnEnd and applies them in
 * the state its When names.
 */
#include "sim/abilities/stat_abilities.h"

#include <memory>
#include <string>

namespace bc::sim {
namespace {

constexpr auto A = EffectValue::A;
constexpr auto B = EffectValue::B;
constexpr auto Owner = EffectTarget::Owner;
constexpr auto Partner = EffectTarget::Partner;

StatEffect Add(EStat stat, EffectValue value = A, EffectTarget target = Owner) { return {stat, value, target, false}; }
// Takes no target, so a subtraction falls on the owner. The last field is what sets it apart from
// Add.
StatEffect Sub(EStat stat, EffectValue value = A) { return {stat, value, Owner, true}; }

struct Entry {
  const char* StringId;
  std::vector<StatEffect> Effects;
};

// Built anew on each call, which lets the registration move the lists out.
std::vector<Entry> TimedEntries() {
  // A second effect can draw on ValueB: CA_000009 puts ValueA into AttackAngle and ValueB into
  // ActiveSkillScaleRate.
  return {
      {"CA_000001", {Add(EStat::AttackRate)}},
      {"CA_000002", {Add(EStat::AttackRate)}},
      {"CA_000003", {Add(EStat::AttackRate)}},
      {"CA_000004", {Add(EStat::CriticalRate)}},
      {"CA_000005", {Add(EStat::CriticalDamage)}},
      {"CA_000006", {Add(EStat::ExecutionRate)}},
      {"CA_000007", {Add(EStat::AttackAngle)}},
      {"CA_000008", {Add(EStat::AttackAngle)}},
      {"CA_000009", {Add(EStat::AttackAngle), Add(EStat::ActiveSkillScaleRate, B)}},
      {"CA_000010", {Add(EStat::MaxHealthRate), Add(EStat::CharacterScaleRate, B)}},
      {"CA_000011", {Add(EStat::MaxHealthRate)}},
      {"CA_000012", {Add(EStat::MaxHealthRate), Add(EStat::CharacterScaleRate, B)}},
      {"CA_000013", {Add(EStat::EnemyEvadeRate)}},
      {"CA_000014", {Add(EStat::ProjectileEvadeRate)}},
      {"CA_000015", {Add(EStat::CharacterScaleRate)}},
      {"CA_000016", {Add(EStat::TurnHpRecoveryRate)}},
      {"CA_000017", {Add(EStat::TurnHpRecoveryRate)}},
      {"CA_000018", {Add(EStat::TurnHpRecoveryRate)}},
      {"CA_000019", {Add(EStat::MoveManaRate)}},
      {"CA_000020", {Add(EStat::MoveManaRate)}},
      {"CA_000021", {Sub(EStat::MaxManaRate)}},
      {"CA_000022", {Add(EStat::MaxDistance)}},
      {"CA_000023", {Add(EStat::MaxDistance)}},
      {"CA_000024", {Add(EStat::MaxDistance)}},
      {"CA_000025", {Add(EStat::AttackRate, A, Partner)}},
      {"CA_000026", {Add(EStat::AttackRate, A, Partner)}},
  };
}

std::vector<Entry> InitEntries() {
  // CA_000049 gives the same ValueA to both evade rates, while CA_000051 adds ValueA to
  // ExecutionRate and takes ValueB from AttackRate.
  return {
      {"CA_000028", {Add(EStat::ExpRate)}},
      {"CA_000034", {Add(EStat::CriticalRate)}},
      {"CA_000037", {Add(EStat::ActiveSkillScaleRate), Add(EStat::SkillAttackRate, B)}},
      {"CA_000043", {Add(EStat::CriticalDamage)}},
      {"CA_000047", {Add(EStat::AttackAngleRate)}},
      {"CA_000049", {Add(EStat::EnemyEvadeRate), Add(EStat::ProjectileEvadeRate)}},
      {"CA_000050", {Add(EStat::BaseAttackRange), Add(EStat::AttackAngleRate, B)}},
      {"CA_000051", {Add(EStat::ExecutionRate), Sub(EStat::AttackRate, B)}},
  };
}

}  // namespace

void TimedStatAbility::OnInitialize(fw::Frame& f, PlayerSkillData& d) const {
  if (d.TotalTime > FP::_0) {
    d.MState = ESkillDataState::OnStart;
    return;
  }
  // Without a show the change comes now, whatever when_ says, and MState stays as it was.
  OnActiveSkill(f, d);
}

void TimedStatAbility::OnStart(fw::Frame& f, PlayerSkillData& d) const {
  if (when_ == When::OnStart) OnActiveSkill(f, d);
  d.MState = ESkillDataState::OnRunning;
  f.Log(fw::LogLevel::Info, std::string(d.StringId.View()) + " OnStart");
}

void TimedStatAbility::OnRunning(fw::Frame& f, PlayerSkillData& d) const {
  d.ElapsedTime += f.DeltaTime;
  // The test is strict: with TotalTime 1 and steps of 0.25, the fourth step reaches 1 and keeps
  // running, and the fifth ends it.
  if (d.ElapsedTime > d.TotalTime) d.MState = ESkillDataState::OnEnd;
}

void TimedStatAbility::OnEnd(fw::Frame& f, PlayerSkillData& d) const {
  if (when_ == When::OnEnd) OnActiveSkill(f, d);
  f.Log(fw::LogLevel::Info, std::string(d.StringId.View()) + " OnEnd");
  d.MState = ESkillDataState::OnIdle;
}

void RegisterStatAbilityTypes(fw::AssetStore& store) {
  for (auto& entry : TimedEntries()) {
    // Wrapped in a string_view to compare the text; two plain char pointers would compare
    // addresses. CA_000018 is the one timed ability that acts at the end.
    const auto when = std::string_view(entry.StringId) == "CA_000018" ? TimedStatAbility::When::OnEnd : TimedStatAbility::When::OnStart;
    // The factory owns its list, because the table is gone after the loop. It hands each ability a
    // copy, so it can build more than one.
    store.RegisterType(entry.StringId, [effects = std::move(entry.Effects), when](const core::Json&) -> std::unique_ptr<fw::AssetObject> {
      return std::make_unique<TimedStatAbility>(effects, when);
    });
  }
  for (auto& entry : InitEntries()) {
    store.RegisterType(entry.StringId, [effects = std::move(entry.Effects)](const core::Json&) -> std::unique_ptr<fw::AssetObject> {
      return std::make_unique<InitStatAbility>(effects);
    });
  }
}

}  // namespace bc::sim
