#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "data/sources/idata_loader.h"

namespace bc::data {

// Table name to table text; none marks an entry whose text could not be
// read (not Base64), which fails the read of that table.
using TableTextMap = std::map<std::string, std::optional<std::string>, std::less<>>;

class InMemoryDataLoader final : public IDataLoader {
 public:
  explicit InMemoryDataLoader(TableTextMap file_content_map) : file_content_map_(std::move(file_content_map)) {}

  // A name the map lacks raises ArgumentException (through the table logger).
  std::optional<std::string_view> LoadText(std::string_view table_name) override;
  // The text, or none.
  std::optional<std::string_view> GetContent(std::string_view name) const;
  const TableTextMap& FileContentMap() const { return file_content_map_; }

 private:
  TableTextMap file_content_map_;
};

// Adds an entry; a name given twice raises ArgumentException.
void AddTable(TableTextMap& map, std::string name, std::optional<std::string> text);

}  // namespace bc::data
