/*
 * Builds a battle in which all 51 abilities have a table row and a value row, so a test changes
 * just the numbers it cares about. The path is fixed: edit rows, call UseTables, Give an entry to
 * a player, then fire hooks through EventSystemContainer. LoaderSkillTables sits between the skill
 * code and the table loader and copies loader rows into the types the skill code reads.
 */
#pragma once

// The ally fixture with the 51 ability rows (Id k for CA_00000k) and the
// skill tables read through the table loader, so entries are made and
// found the way the battle makes and finds them.

#include <optional>
#include <string>

#include "sim/skills/event_system_container.h"
#include "sim/skills/player_skill_data.h"
#include "sim/skills/skill_tables.h"
#include "sim/state/events.h"
#include "tests/sim/minions/ally_fixture.h"

namespace bc::sim::ally_test {

struct LoaderSkillTables : SkillTables {
  // A null pointer from the loader means no such row and is passed on as an empty optional, so
  // both lookups by id and by string id report a missing row in the same way.
  static std::optional<SkillRow> Row(const std::shared_ptr<const data::AbilityTable>& t) {
    if (t == nullptr) return std::nullopt;
    SkillRow row;
    row.StringId = t->StringId;
    row.PlayerSkillType = t->PlayerSkillType;
    row.AbilityClass = t->AbilityClass;
    row.TargetId = t->TargetId;
    row.TotalTime = t->TotalTime;
    row.PointTime = t->PointTime;
    return row;
  }
  std::optional<SkillRow> AbilityRow(std::int32_t id) override { return Row(data::TableLoader::GetTable<data::AbilityTable>(id)); }
  std::optional<SkillRow> AbilityRowByStringId(const std::string& id) override {
    return Row(data::TableLoader::GetTable<data::AbilityTable>(std::string_view(id)));
  }
  std::optional<SkillValueRow> AbilityValueRow(std::int32_t id) override {
    const auto t = data::TableLoader::GetTable<data::AbilityValueTable>(id);
    if (t == nullptr) return std::nullopt;
    SkillValueRow row;
    row.ConditionValue = t->ConditionValue;
    // The table has seven values, A to G; the three places after them are filled with zero.
    row.Values = {t->ValueA, t->ValueB, t->ValueC, t->ValueD, t->ValueE, t->ValueF, t->ValueG, 0, 0, 0};
    return row;
  }
};

// Pads the number with zeros to six digits: 7 gives CA_000007 and 51 gives CA_000051. The number
// must not have more than six digits.
inline std::string AbilityStringId(int k) {
  std::string digits = std::to_string(k);
  return "CA_" + std::string(6 - digits.size(), '0') + digits;
}

class AbilityFixture : public AllyFixture {
 public:
  AbilityFixture() {
    // Install is a static call, so the adapter is put in place anew for each fixture, before any
    // entry is made.
    SkillTables::Install(std::make_shared<LoaderSkillTables>());
    for (int k = 1; k <= 51; ++k) {
      data::AbilityTable row;
      row.Id = k;
      row.StringId = AbilityStringId(k);
      row.PlayerSkillType = data::EPlayerSkillType::Ability;
      tables.Ability.push_back(row);
      data::AbilityValueTable values;
      values.Id = k;
      values.StringId = row.StringId;
      values.ConditionValue = 1;
      values.ValueA = 0.5f;
      values.ValueB = 0.25f;
      tables.AbilityValue.push_back(values);
    }
  }

  // Rows are stored in the order of their ids from 1, so row k sits at index k - 1. Both accessors
  // depend on that order and on the rows still being there; after a clear they must not be used.
  data::AbilityTable& AbilityRow(int k) { return tables.Ability[static_cast<std::size_t>(k - 1)]; }
  data::AbilityValueTable& ValueRow(int k) { return tables.AbilityValue[static_cast<std::size_t>(k - 1)]; }

  // Gives the player the ability of row k and returns its entry (the rows
  // must be in use).
  PlayerSkillData& Give(int k, int slot = 0) {
    auto& holder = F().Get<PlayerSkill>(G().PlayerSkillArray[slot]);
    holder.AddPlayerSkill_Ability(F(), PlayerRef::FromSlot(slot), k);
    const auto entries = holder.Entries(F());
    // The entry just added is taken to be the last in the holder's list, which also holds when the
    // same ability is given twice.
    return F().Get<PlayerSkillData>(entries.back());
  }
  void Initialise(int slot = 0) { EventSystemContainer::AllAbility_OnInitialize(F(), PlayerRef::FromSlot(slot)); }
  void SetTurn(int slot) { G().PlayerTurn = slot; }
};

}  // namespace bc::sim::ally_test
