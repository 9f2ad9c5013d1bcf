#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bc::data::csv {

// What every column of one row class shares while the mapper is built.
struct ColumnContext {
  std::string row_class_name;
  char array_segment = '|';  // separator of array cells
};

// One bindable member, or one element or nested member below it.
class IColumn {
 public:
  virtual ~IColumn() = default;

  // The name of the member the column was made for (elements bear their
  // array's name).
  const std::string& Name() const { return name_; }
  const IColumn* Parent() const { return parent_; }
  virtual bool IsArray() const { return false; }
  const std::vector<std::unique_ptr<IColumn>>& Children() const { return children_; }
  // Converts the cells of the column's header range into the member of `row`.
  virtual void Setter(void* row, std::span<const std::string_view> cells) const = 0;

  // The member path: names joined by "." from the top, list and array levels
  // left out.
  const std::string& Path() const { return path_; }

 protected:
  IColumn(std::string_view name, const IColumn* parent);
  std::vector<std::unique_ptr<IColumn>> children_;

 private:
  std::string name_;
  const IColumn* parent_;
  std::string path_;
};

// The path a member would have under `parent`.
std::string MemberPath(const IColumn* parent, std::string_view name);

}  // namespace bc::data::csv
