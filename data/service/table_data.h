#pragma once

#include <concepts>
#include <cstdint>
#include <string>

#include "data/csv/member_list.h"

namespace bc::data {

// Base of every row class: an id and a text id, each unique within a table.
struct ITableData {
  std::int32_t Id = 0;
  std::string StringId;

  // Adds the two members to a row class's descriptor, in this order.
  template <typename Row>
  static void DescribeTableData(csv::MemberList<Row>& members) {
    members.Add("Id", &ITableData::Id).Add("StringId", &ITableData::StringId);
  }
};

template <typename Row>
concept TableRow = std::derived_from<Row, ITableData> && csv::DescribedClass<Row>;

// A row that can be referenced as a group by its text GroupId.
template <typename Row>
concept IGroupingData = requires(const Row& row) {
  { row.GroupId } -> std::convertible_to<const std::string&>;
};

// Marker base of data-center classes.
struct IGameDataCenter {};

}  // namespace bc::data
