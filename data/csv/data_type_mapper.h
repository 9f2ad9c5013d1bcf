#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "data/csv/column.h"
#include "data/csv/mapper_cache.h"
#include "data/csv/member_column.h"
#include "data/csv/velmora_table_setting.h"

namespace bc::data::csv {

// The top-level columns of one row class, in declaration order, and how to
// make a row. Built once per class and kept.
template <typename Row>
class DataTypeMapper {
 public:
  static_assert(DescribedClass<Row>, "a row class lists its members in static Describe(MemberList<Row>&)");

  std::type_index DataType() const { return typeid(Row); }
  static Row Creator() { return Row{}; }
  const std::vector<std::unique_ptr<IColumn>>& Columns() const { return columns_; }
  const std::string& TypeName() const { return context_.row_class_name; }

  // Fails with UnexpectedColumnTypeException on the first unsupported member.
  static DataTypeMapper Create() {
    DataTypeMapper mapper;
    mapper.context_.row_class_name = TypeDisplayName<Row>();
    mapper.context_.array_segment = VelmoraTableSetting::Current()->CustomArraySegment();
    const auto members = MemberList<Row>::Of();
    for (const auto& entry : members.Entries()) {
      if (!entry.attributes.ignored) mapper.columns_.push_back(entry.make_column(mapper.context_, nullptr));
    }
    return mapper;
  }

  // The cached mapper of the class, built on first use.
  static std::shared_ptr<const DataTypeMapper> Get() {
    return std::static_pointer_cast<const DataTypeMapper>(
        MapperCache::GetOrCreate(typeid(Row), [] { return std::make_shared<const DataTypeMapper>(Create()); }));
  }

  bool operator==(const DataTypeMapper& other) const { return this == &other; }

 private:
  ColumnContext context_;
  std::vector<std::unique_ptr<IColumn>> columns_;
};

}  // namespace bc::data::csv
