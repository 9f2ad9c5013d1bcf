#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "data/service/table_data.h"

namespace bc::data {

// The rows of one loaded table, by text id and (for grouping rows) by group.
template <typename Row>
struct ReferenceMaps {
  std::unordered_map<std::string, std::shared_ptr<const Row>> by_string_id;
  bool grouped = false;
  std::unordered_map<std::string, std::vector<std::shared_ptr<const Row>>> by_group;
};

// The reference maps of one load, filled as tables load and released when
// the load ends.
class ReferenceRegistry {
 public:
  template <TableRow Row>
  void AddRange(const std::shared_ptr<const std::vector<Row>>& rows) {
    auto maps = std::make_shared<ReferenceMaps<Row>>();
    for (const auto& row : *rows) {
      std::shared_ptr<const Row> ptr(rows, &row);
      maps->by_string_id.emplace(row.StringId, ptr);
      if constexpr (IGroupingData<Row>) maps->by_group[row.GroupId].push_back(ptr);
    }
    maps->grouped = IGroupingData<Row>;
    maps_[typeid(Row)] = std::move(maps);
  }

  template <typename Row>
  std::shared_ptr<const ReferenceMaps<Row>> Find() const {
    auto it = maps_.find(typeid(Row));
    return it == maps_.end() ? nullptr : std::static_pointer_cast<const ReferenceMaps<Row>>(it->second);
  }

  void Release() { maps_.clear(); }

 private:
  std::map<std::type_index, std::shared_ptr<const void>> maps_;
};

}  // namespace bc::data
