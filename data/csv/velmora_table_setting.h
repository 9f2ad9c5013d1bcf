#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "support/settings_asset/gloam_object.h"

namespace bc::data::csv {

// The table package's settings asset, found in the resources as
// "VelmoraTableSetting" and kept once loaded.
class VelmoraTableSetting : public support::GloamObject<VelmoraTableSetting> {
 public:
  // 1-based number, among the non-empty lines, of every table's first data
  // row: the header is line 1, so data starts on line 2.
  std::int32_t DataStartLine = 2;
  // The localisation table's skip mark; the CSV reader uses the serializer
  // settings' own.
  std::string SkipColumnPrefix = "~";
  // Its first character separates the elements of an array cell; "|" never
  // needs quoting in a CSV cell.
  std::string CustomArraySplit = "|";

  char CustomArraySegment() const { return CustomArraySplit.empty() ? '|' : CustomArraySplit.front(); }

  void ReadJson(const core::Json& json) override;

  // The loaded asset; the defaults above when the resources have none.
  static std::shared_ptr<const VelmoraTableSetting> Current();
};

}  // namespace bc::data::csv
