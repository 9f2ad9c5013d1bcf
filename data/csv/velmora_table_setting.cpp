/*
 * Fills the table settings from JSON and hands out the current ones.
 */
#include "data/csv/velmora_table_setting.h"

namespace bc::data::csv {

void VelmoraTableSetting::ReadJson(const core::Json& json) {
  core::ReadField(json, "DataStartLine", DataStartLine);
  core::ReadField(json, "SkipColumnPrefix", SkipColumnPrefix);
  core::ReadField(json, "CustomArraySplit", CustomArraySplit);
}

std::shared_ptr<const VelmoraTableSetting> VelmoraTableSetting::Current() {
  if (auto loaded = GetOrLoad()) return loaded;
  // Built once and shared; each call still asks GetOrLoad first, so a later load wins.
  static const auto defaults = std::make_shared<const VelmoraTableSetting>();
  return defaults;
}

}  // namespace bc::data::csv
