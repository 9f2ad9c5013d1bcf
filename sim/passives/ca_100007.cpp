/*
 * Counts normal attacks and, at ConditionValue, lays an area entity at the owner's hero.
 * UpdateNormalAttack keeps the count in Tmp_CondValue and calls CreateField, which has
 * CreateAoeEntity build the area from its table row and then adds the entry's bonuses. The bonuses
 * must come last, as the row's values overwrite the area's fields.
 */
#include "data/tables/table_loader.h"
#include "platform/core/format.h"
#include "platform/sim_framework/physics2d/transform2d.h"
#include "sim/areas/aoe_model.h"
#include "sim/heroes/player_stats.h"
#include "sim/passives/passive_kinds.h"
#include "sim/passives/passive_support.h"
#include "sim/skills/event_system_container.h"
#include "sim/state/asset_getter.h"
#include "sim/state/battle_frame.h"
#include "sim/state/events.h"
#include "sim/state/tools.h"

namespace bc::sim {
namespace {

constexpr std::int32_t kFieldEffect = 14;

void Warn(fw::Frame& f, const char* text, std::int32_t id) { f.Log(fw::LogLevel::Warning, core::Format(text, id)); }

// The field's share of the entry's numbers, added to the fresh area.
void CreateField(fw::Frame& f, const PlayerSkillData& e) {
  PassiveSupport::Toast(f, e);
  const EntityRef area = CA_100007::CreateAoeEntity(f, e, e.ValueA.AsInt());
  if (area.IsNone()) return;
  auto& m = f.Get<AOEModel>(area);
  // The flat bonus goes in before the percentage, so the percentage covers both: a row value of 10
  // with entry ValueB 5 and ValueD 0.2 gives 15, then 18.
  if (e.ValueB > FP::_0) m.ValueB += e.ValueB;
  // The letters differ on purpose of the layout: the entry's ValueC feeds the area's ValueD.
  if (e.ValueC > FP::_0) m.ValueD += e.ValueC;
  if (e.ValueD > FP::_0) m.ValueB += m.ValueB * e.ValueD;
}

}  // namespace

void CA_100007::UpdateNormalAttack(fw::Frame& f, PlayerSkillData& e, const std::vector<EntityRef>&, const std::vector<EntityRef>&,
                                   const std::vector<EntityRef>&) const {
  e.Tmp_CondValue += FP::_1;
  // Attacks count whether or not they hit. With ConditionValue 3 the third one lays the field and
  // the next count starts at 0.
  if (e.Tmp_CondValue < e.ConditionValue) return;
  e.Tmp_CondValue = FP::_0;
  EventSystemContainer::UpdateAll_PassiveSkill(f, e.MPlayerRef);
  CreateField(f, e);
  f.RaiseEvent(EventPlayEffect{.ClipName = kFieldEffect});
}

EntityRef CA_100007::CreateAoeEntity(fw::Frame& f, const PlayerSkillData& e, std::int32_t id) {
  const auto* prototype = AssetGetter::GetAoeEntityPrototype(f, id);
  if (prototype == nullptr) {
    Warn(f, "No AOE Prototype - id : {0}", id);
    return EntityRef::None();
  }
  const EntityRef area = f.Create(*prototype);
  auto* m = f.TryGet<AOEModel>(area);
  if (m == nullptr) {
    Warn(f, "No AOE Model - id : {0}", id);
    return EntityRef::None();
  }
  const auto row = data::TableLoader::GetTable<data::AoeTable>(id);
  if (row == nullptr) {
    Warn(f, "No AOE Table - id : {0}", id);
    return EntityRef::None();
  }
  const PlayerRef owner = e.MPlayerRef;
  const EntityRef hero = PassiveSupport::OwnerCharacter(f, e);
  const auto* w = PassiveSupport::StatsOf(f, owner);
  const auto* cm = f.TryGet<CharacterModel>(hero);
  m->Id = row->Id;
  m->Owner = owner;
  m->MEntityRef = area;
  m->MSpawnerEntityRef = hero;
  m->Turn = FP(row->Turn);
  if (w != nullptr) {
    const FP distance = cm != nullptr ? cm->CurDistance : FP::_0;
    // Distance beyond MinDistance widens the area: base 2, distance 7, minimum 5 and attack range
    // 0.5 give 2 + 2 * 0.5 = 3. A distance below the minimum shrinks it, and a hero without a
    // CharacterModel counts as distance 0.
    m->Scale = w->BaseAttackRange + (distance - w->MinDistance) * PlayerStats::GetTotalStat(f, owner, ETotalStat::AttackRange);
  }
  // Only ValueA is doubled; the other values are taken from the row as converted.
  m->ValueA = Tools::ConvertToFP(row->ValueA) * FP::_2;
  m->ValueB = Tools::ConvertToFP(row->ValueB);
  m->ValueC = Tools::ConvertToFP(row->ValueC);
  m->ValueD = Tools::ConvertToFP(row->ValueD);
  m->ValueE = Tools::ConvertToFP(row->ValueE);
  m->ValueF = Tools::ConvertToFP(row->ValueF);
  // Laid where the hero stands; the kind's OnAdded is not run for a field.
  if (auto* t = f.TryGet<fw::Transform2D>(area); t != nullptr && f.Has<fw::Transform2D>(hero)) t->Position = f.Get<fw::Transform2D>(hero).Position;
  return area;
}

}  // namespace bc::sim
