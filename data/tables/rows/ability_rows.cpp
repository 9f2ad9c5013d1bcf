/*
 * Turns ability rows into sprites and filled texts. A text key goes through FillTableText, which
 * calls back with each placeholder's digit; GetTableValue then finds the value row that shares
 * this ability's Id, and ValueAt picks the member. A missing value row is not an error: the
 * placeholder is filled with 0.
 */
#include "data/tables/rows/ability_rows.h"

#include "data/tables/table_loader.h"

namespace bc::data {

engine::SpriteHandle AbilityTable::GetSprite() const { return engine::LoadSprite(atlas::kUi, ImageName); }

engine::SpriteHandle AbilityTable::GetAbilityTypeSprite() const {
  switch (AbilityClass) {
    case EAbilityClass::Attack: return engine::LoadSprite(atlas::kUi, "icon_ability_attack");
    case EAbilityClass::Defense: return engine::LoadSprite(atlas::kUi, "icon_ability_defense");
    case EAbilityClass::Utility: return engine::LoadSprite(atlas::kUi, "icon_ability_utility");
    default: return nullptr;
  }
}

float AbilityTable::GetTableValue(std::int32_t index) const {
  const auto values = TableLoader::GetTable<AbilityValueTable>(Id);
  return values ? values->ValueAt(index) : 0.0f;
}

std::string AbilityTable::GetDesc() const {
  // With the text "{2} in {0}" the lambda is asked for index 2, then 0, and hands back ValueB and
  // ConditionValue.
  return FillTableText(Desc, [this](std::int32_t index) { return GetTableValue(index); });
}

std::string AbilityTable::GetAlertMessage() const {
  return FillTableText(AlertMessage, [this](std::int32_t index) { return GetTableValue(index); });
}

float AbilityValueTable::ValueAt(std::int32_t index) const {
  switch (index) {
    // The one integer of the row; a float holds it exactly up to 16777216.
    case 0: return static_cast<float>(ConditionValue);
    case 1: return ValueA;
    case 2: return ValueB;
    case 3: return ValueC;
    case 4: return ValueD;
    case 5: return ValueE;
    case 6: return ValueF;
    case 7: return ValueG;
    default: return 0.0f;
  }
}

}  // namespace bc::data
