#pragma once

#include <string>

namespace bc::data {

// Authoring tool: the first table of a spreadsheet file (OpenDocument) as
// CSV text. Cell values are not quoted; lines are joined with CR LF.
struct OdsConverter {
  static std::string ConvertToCsv(const std::string& path);
};

}  // namespace bc::data
