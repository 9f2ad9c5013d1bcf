#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace bc::data::csv {

// A list that row code reads but does not change; its own column kind, so a
// member of this type binds as a list and not as an array.
template <typename T>
class ReadOnlyList {
 public:
  ReadOnlyList() = default;
  explicit ReadOnlyList(std::vector<T> items) : items_(std::move(items)) {}
  ReadOnlyList(std::initializer_list<T> items) : items_(items) {}

  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  const T& operator[](std::size_t i) const { return items_[i]; }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  const std::vector<T>& Items() const { return items_; }

  bool operator==(const ReadOnlyList&) const = default;

 private:
  std::vector<T> items_;
};

}  // namespace bc::data::csv
