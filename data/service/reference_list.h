#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "data/csv/read_only_list.h"
#include "data/csv/type_names.h"

namespace bc::data {

class ReferenceRegistry;

// How a reference member holds its target rows.
enum class ReferenceShape { Single, Array, List };

// One reference member: its name, shape and target row class, and how to
// set it from resolved rows.
template <typename Row>
struct ReferenceEntry {
  std::string name;
  ReferenceShape shape = ReferenceShape::Single;
  std::string target_name;
  std::string type_name;
  // Binders made once the key member is known; each returns a routine for one row.
  std::function<std::function<void(Row&)>(const ReferenceRegistry&, std::function<const std::string*(const Row&)>)>
      bind_text;
  std::function<std::function<void(Row&)>(const ReferenceRegistry&,
                                          std::function<const std::vector<std::string>*(const Row&)>)>
      bind_texts;
};

// The reference members of a row class, declared in
// `static void DescribeReferences(ReferenceList<Row>&)`. A member named
// "XRef" takes its key from the member "X" of the row's column descriptor.
template <typename Row>
class ReferenceList {
 public:
  template <typename Class, typename Target>
    requires std::is_base_of_v<Class, Row>
  ReferenceList& Add(std::string_view name, std::shared_ptr<const Target> Class::*member);
  template <typename Class, typename Target>
    requires std::is_base_of_v<Class, Row>
  ReferenceList& Add(std::string_view name, std::vector<std::shared_ptr<const Target>> Class::*member);
  template <typename Class, typename Target>
    requires std::is_base_of_v<Class, Row>
  ReferenceList& Add(std::string_view name, csv::ReadOnlyList<std::shared_ptr<const Target>> Class::*member);

  const std::vector<ReferenceEntry<Row>>& Entries() const { return entries_; }

  static ReferenceList Of() {
    ReferenceList list;
    if constexpr (requires(ReferenceList& l) { Row::DescribeReferences(l); }) Row::DescribeReferences(list);
    return list;
  }

 private:
  template <typename Container, typename Target, typename Member>
  ReferenceList& AddMany(std::string_view name, ReferenceShape shape, std::string type_name, Member member);

  std::vector<ReferenceEntry<Row>> entries_;
};

}  // namespace bc::data
