#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/sources/data_loader_factory.h"

namespace bc::data::test {

// The sample data set of the repository.
inline std::filesystem::path SampleTablesDir() { return std::filesystem::path(BC_SOURCE_DIR) / "content" / "tables"; }

inline Bytes ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(file), {});
}

// Every table file of the sample set as a (relative path, bytes) pair, in name order.
inline std::vector<NamedBytes> SampleTablePairs() {
  std::vector<std::filesystem::path> paths;
  for (const auto& entry : std::filesystem::directory_iterator(SampleTablesDir())) {
    if (entry.path().extension() == ".csv" && entry.path().stem() != "Localization") paths.push_back(entry.path());
  }
  std::sort(paths.begin(), paths.end());
  std::vector<NamedBytes> pairs;
  for (const auto& path : paths) pairs.emplace_back("Tables/" + path.filename().string(), ReadFileBytes(path));
  return pairs;
}

}  // namespace bc::data::test
