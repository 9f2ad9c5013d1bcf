#include "sim/passives/weapon_skill_descriptions.h"

#include <fmt/args.h>

#include "data/tables/table_loader.h"

namespace bc::sim {

WeaponSkillDescription::WeaponSkillDescription(std::string name, std::vector<int> valueFields)
    : name_(std::move(name)), valueFields_(std::move(valueFields)) {}

std::string WeaponSkillDescription::GetDesc() const {
  const auto row = data::TableLoader::GetTable<data::WeaponSkillTable>(name_);
  if (row == nullptr) return {};
  if (valueFields_.empty()) return row->Desc;
  const auto values = data::TableLoader::GetTable<data::WeaponSkillValueTable>(name_);
  if (values == nullptr) return {};
  fmt::dynamic_format_arg_store<fmt::format_context> args;
  for (const int field : valueFields_) args.push_back(values->ValueAt(field));
  try {
    return fmt::vformat(row->Desc, args);
  } catch (const fmt::format_error&) {
    // A text whose placeholders do not fit is shown as it is written; no
    // rule of the battle reads the description.
    return row->Desc;
  }
}

}  // namespace bc::sim
