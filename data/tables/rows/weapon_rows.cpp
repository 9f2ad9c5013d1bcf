/*
 * Resolves the names and numbers stored in weapon rows into sprites, preview JSON and skill text.
 * A skill's description pulls its numbers through GetTableValue, which finds the value row by the
 * skill's Id and picks one column with ValueAt.
 */
#include "data/tables/rows/weapon_rows.h"

#include "data/tables/table_loader.h"
#include "platform/engine/resources.h"

namespace bc::data {

engine::SpriteHandle WeaponTable::GetSprite() const { return engine::LoadSprite(atlas::kOutGame, ImageName); }
engine::SpriteHandle WeaponTable::GetUISprite() const { return engine::LoadSprite(atlas::kUi, UIImageName); }
engine::SpriteHandle WeaponTable::GetUIWhiteSprite() const { return engine::LoadSprite(atlas::kUi, UIImageWhiteName); }
engine::SpriteHandle WeaponTable::GetHideSprite() const { return engine::LoadSprite(atlas::kCharacter, HideImageName); }
engine::SpriteHandle WeaponTable::GetCharacterSprite() const {
  return engine::LoadSprite(atlas::kUi, UICharacterImageName);
}

std::optional<core::Json> WeaponTable::GetPreviewObject() const {
  return engine::Resources::LoadJson("Prefab/Character/" + PreviewName);
}

engine::SpriteHandle WeaponSkillTable::GetSprite() const { return engine::LoadSprite(atlas::kUi, ImageName); }

// The value row is looked up on every call, so the result follows whichever data center is
// current.
float WeaponSkillTable::GetTableValue(std::int32_t index) const {
  const auto values = TableLoader::GetTable<WeaponSkillValueTable>(Id);
  return values ? values->ValueAt(index) : 0.0f;
}

// FillTableText receives a callback instead of numbers, so Desc decides which indexes are read.
std::string WeaponSkillTable::GetDesc() const {
  return FillTableText(Desc, [this](std::int32_t index) { return GetTableValue(index); });
}

float WeaponSkillValueTable::ValueAt(std::int32_t index) const {
  switch (index) {
    // A float holds whole numbers exactly only up to 16777216, so a larger ConditionValue may come
    // back rounded.
    case 0: return static_cast<float>(ConditionValue);
    case 1: return ValueA;
    case 2: return ValueB;
    case 3: return ValueC;
    case 4: return ValueD;
    case 5: return ValueE;
    case 6: return ValueF;
    case 7: return ValueG;
    case 8: return ValueH;
    case 9: return ValueI;
    case 10: return ValueJ;
    default: return 0.0f;
  }
}

}  // namespace bc::data
