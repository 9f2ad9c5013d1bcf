#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/service/duplicate_key.h"
#include "data/service/table_data.h"

namespace bc::data {

// The rows of one table, by id and by text id, in table order. Immutable once
// built; rows handed out share ownership of the table, so they stay valid
// after a newer data center replaces this one.
template <TableRow Row>
class DataContainer {
 public:
  using RowPtr = std::shared_ptr<const Row>;

  DataContainer() = default;
  // A duplicate Id or StringId raises ArgumentException.
  explicit DataContainer(std::shared_ptr<const std::vector<Row>> rows) : state_(std::make_shared<State>()) {
    state_->rows = std::move(rows);
    const auto& list = *state_->rows;
    state_->by_id.reserve(list.size());
    state_->by_string_id.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (!state_->by_id.emplace(list[i].Id, i).second) throw DuplicateKey(list[i].Id);
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (!state_->by_string_id.emplace(list[i].StringId, i).second) throw DuplicateKey(list[i].StringId);
    }
  }

  RowPtr GetData(std::int32_t id) const {
    if (!state_) return nullptr;
    auto it = state_->by_id.find(id);
    return it == state_->by_id.end() ? nullptr : At(it->second);
  }
  RowPtr GetData(std::string_view string_id) const {
    if (!state_) return nullptr;
    auto it = state_->by_string_id.find(std::string(string_id));
    return it == state_->by_string_id.end() ? nullptr : At(it->second);
  }
  bool TryGetData(std::int32_t id, RowPtr& row) const {
    row = GetData(id);
    return row != nullptr;
  }

  // Rows in table order; valid while this container (or a copy) lives.
  const std::vector<Row>& Values() const {
    static const std::vector<Row> kEmpty;
    return state_ ? *state_->rows : kEmpty;
  }
  std::vector<RowPtr> ToList() const {
    std::vector<RowPtr> out;
    for (std::size_t i = 0; i < Values().size(); ++i) out.push_back(At(i));
    return out;
  }
  std::size_t Count() const { return Values().size(); }
  bool IsLoaded() const { return state_ != nullptr; }

 private:
  struct State {
    std::shared_ptr<const std::vector<Row>> rows;
    std::unordered_map<std::int32_t, std::size_t> by_id;
    std::unordered_map<std::string, std::size_t> by_string_id;
  };
  RowPtr At(std::size_t i) const { return RowPtr(state_->rows, &(*state_->rows)[i]); }

  std::shared_ptr<State> state_;
};

}  // namespace bc::data
