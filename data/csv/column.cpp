/*
 * Builds each column's dotted path from its chain of parents.
 */
#include "data/csv/column.h"

namespace bc::data::csv {
namespace {

std::string Prefix(const IColumn* parent) {
  if (parent == nullptr) return {};
  // Arrays add no segment: "Id" under array "Items" in "Shop" becomes "Shop.Id".
  if (parent->IsArray()) return Prefix(parent->Parent());
  return parent->Path() + ".";
}

}  // namespace

std::string MemberPath(const IColumn* parent, std::string_view name) { return Prefix(parent) + std::string(name); }

IColumn::IColumn(std::string_view name, const IColumn* parent)
    : name_(name), parent_(parent), path_(MemberPath(parent, name)) {}

}  // namespace bc::data::csv
