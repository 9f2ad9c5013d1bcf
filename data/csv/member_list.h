#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/csv/column.h"
#include "data/csv/csv_attributes.h"
#include "data/csv/read_only_list.h"
#include "data/csv/type_names.h"

namespace bc::data::csv {

template <typename Row>
class MemberList;

// A class whose members bind to CSV columns: it lists them, in binding
// order, in `static void Describe(MemberList<T>&)`.
template <typename T>
concept DescribedClass = std::is_class_v<T> && requires(MemberList<T>& members) { T::Describe(members); };

template <typename Owner, typename T>
std::unique_ptr<IColumn> MakeColumn(const ColumnContext& context, const IColumn* parent, std::string_view name,
                                    const MemberAttributes& attributes, T Owner::*member);

// How a member can serve as the key of a table reference.
enum class KeyShape { Text, TextArray, TextList, Other };

template <typename Row>
struct MemberEntry {
  std::string name;
  MemberAttributes attributes;
  std::string type_name;  // the member's declared type name
  KeyShape key_shape = KeyShape::Other;
  // The member's text (Text) or texts (TextArray, TextList) in a row.
  std::function<const std::string*(const Row&)> text_key;
  std::function<const std::vector<std::string>*(const Row&)> text_keys;
  // Builds the member's column; a member type that no column kind serves
  // raises UnexpectedColumnTypeException here, when the mapper is made.
  std::function<std::unique_ptr<IColumn>(const ColumnContext&, const IColumn* parent)> make_column;
};

// The ordered member descriptor of a row class (or a nested class): name,
// member (its type picks the column kind) and attributes. Members of a base
// class are added through their base-class member pointers.
template <typename Row>
class MemberList {
 public:
  template <typename Class, typename T, typename... Attributes>
    requires std::is_base_of_v<Class, Row>
  MemberList& Add(std::string_view name, T Class::*member, Attributes... attributes) {
    MemberEntry<Row> entry;
    entry.name = std::string(name);
    (entry.attributes.Apply(attributes), ...);
    T Row::*own = member;
    entry.type_name = TypeDisplayName<T>();
    if constexpr (std::is_same_v<T, std::string>) {
      entry.key_shape = KeyShape::Text;
      entry.text_key = [own](const Row& row) { return &(row.*own); };
    } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
      entry.key_shape = KeyShape::TextArray;
      entry.text_keys = [own](const Row& row) { return &(row.*own); };
    } else if constexpr (std::is_same_v<T, ReadOnlyList<std::string>>) {
      entry.key_shape = KeyShape::TextList;
      entry.text_keys = [own](const Row& row) { return &(row.*own).Items(); };
    }
    entry.make_column = [own, name = entry.name, attributes = entry.attributes](const ColumnContext& context,
                                                                                 const IColumn* parent) {
      return MakeColumn<Row, T>(context, parent, name, attributes, own);
    };
    entries_.push_back(std::move(entry));
    return *this;
  }

  const std::vector<MemberEntry<Row>>& Entries() const { return entries_; }

  static MemberList Of() {
    MemberList list;
    if constexpr (DescribedClass<Row>) Row::Describe(list);
    return list;
  }

 private:
  std::vector<MemberEntry<Row>> entries_;
};

}  // namespace bc::data::csv
