#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace bc::data::csv {

// A cursor over header cells. A reader cut from another starts at the
// parent's current cell plus an offset; `Base` is the absolute position of
// its first cell in the header line, so bound ranges stay absolute.
class CsvHeaderReader {
 public:
  // The header line split at every comma; nothing trimmed or unquoted.
  explicit CsvHeaderReader(std::string_view header_line);
  CsvHeaderReader(const CsvHeaderReader& parent, std::int32_t offset);

  std::string_view Peek() const { return tokens_[static_cast<std::size_t>(index_)]; }
  std::span<const std::string_view> operator()(std::int32_t first, std::int32_t last) const {
    return tokens_.subspan(static_cast<std::size_t>(first), static_cast<std::size_t>(last - first));
  }

  bool HasCell() const { return index_ >= 0 && static_cast<std::size_t>(index_) < tokens_.size(); }
  std::int32_t Count() const { return static_cast<std::int32_t>(tokens_.size()); }
  std::int32_t Index() const { return index_; }
  void SetIndex(std::int32_t index) { index_ = index; }
  void Next() { ++index_; }
  std::int32_t Base() const { return base_; }
  std::int32_t AbsoluteIndex() const { return base_ + index_; }
  const CsvHeaderReader* Parent() const { return parent_; }

 private:
  const CsvHeaderReader* parent_ = nullptr;
  std::shared_ptr<const std::vector<std::string_view>> storage_;
  std::span<const std::string_view> tokens_;
  std::int32_t index_ = 0;
  std::int32_t base_ = 0;
};

}  // namespace bc::data::csv
