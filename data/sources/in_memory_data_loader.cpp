/*
 * Serves table texts from a map held in memory, handing out views into the map's own strings, so a
 * view must not outlive the loader. LoadText raises for an unknown name and for an entry without
 * text, whereas GetContent answers none in both cases.
 */
#include "data/sources/in_memory_data_loader.h"

#include "data/csv/table_log.h"
#include "data/service/duplicate_key.h"

namespace bc::data {

std::optional<std::string_view> InMemoryDataLoader::LoadText(std::string_view table_name) {
  auto it = file_content_map_.find(table_name);
  if (it == file_content_map_.end()) {
    throw csv::TableLog::Fatal(
        core::ArgumentException("존재하지 않는 데이터입니다. 이름 : \"" + std::string(table_name) + "\""));
  }
  if (!it->second) throw core::ArgumentNullException::ForParameter("text");
  return std::string_view(*it->second);
}

std::optional<std::string_view> InMemoryDataLoader::GetContent(std::string_view name) const {
  auto it = file_content_map_.find(name);
  if (it == file_content_map_.end() || !it->second) return std::nullopt;
  return std::string_view(*it->second);
}

void AddTable(TableTextMap& map, std::string name, std::optional<std::string> text) {
  // Checked first because emplace would silently keep the existing entry when the name is already
  // present.
  if (map.contains(name)) throw DuplicateKey(name);
  map.emplace(std::move(name), std::move(text));
}

}  // namespace bc::data
