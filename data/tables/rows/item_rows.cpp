/*
 * Picks an item's sprite and builds its shown title, both steered by the row's Type: one type
 * changes the atlas, another has its title formatted with a number, and the rest take the plain
 * path.
 */
#include "data/tables/rows/item_rows.h"

#include <array>

#include "data/localisation/v_localization.h"
#include "platform/core/composite_format.h"

namespace bc::data {

namespace {
// Values of the Type column; they have to match the item data.
constexpr std::int32_t kMasteryType = 1;
constexpr std::int32_t kMasteryStatType = 5;
}  // namespace

engine::SpriteHandle ItemTable::GetSprite() const {
  return engine::LoadSprite(Type == kMasteryType ? atlas::kOutGame : atlas::kUi, IconName);
}

std::string ItemTable::GetTitle(float target_value) const {
  std::string title = VLocalization::GetCurrentLanguageString(Title);
  // Other types leave here before formatting, so target_value is ignored and braces in their
  // titles are shown as written.
  if (Type != kMasteryStatType) return title;
  const std::array<core::FormatArg, 1> args{core::FormatArg(target_value)};
  // There is one argument, so only index 0 has a value. Capturing by reference holds because
  // FormatOrKeep runs the lambda before it returns.
  return FormatOrKeep(Title, title, [&] { return core::CompositeFormat(title, args); });
}

}  // namespace bc::data
