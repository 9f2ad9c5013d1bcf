// Import of the localisation sheet ("Localization.csv") into the table.
#include <algorithm>
#include <charconv>

#include "data/csv/velmora_table_setting.h"
#include "data/localisation/languages.h"
#include "data/localisation/v_localization.h"
#include "support/log/package_loggers.h"

namespace bc::data {

namespace {

// Empty parts are kept: "a,,b" gives three parts and an empty text gives one. The parts are views
// into the text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const auto at = text.find(separator, start);
    // Without a further separator the count becomes huge, and substr cuts it at the end of the
    // text.
    parts.push_back(text.substr(start, at - start));
    if (at == std::string_view::npos) break;
    start = at + 1;
  }
  return parts;
}

// Lines are split at the line feed only, so a file with CRLF endings leaves a carriage return in
// the last cell of each line.
std::string WithoutCarriageReturns(std::string_view text) {
  std::string result(text);
  result.erase(std::remove(result.begin(), result.end(), '\r'), result.end());
  return result;
}

// Changes ASCII letters only and does not depend on the C locale, so UTF-8 bytes pass through
// unaltered.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
  return text;
}

// A whole integer cell, blanks around it allowed.
bool IsInteger(std::string_view cell) {
  const auto first = cell.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return false;
  cell = cell.substr(first, cell.find_last_not_of(" \t\r") - first + 1);
  // std::from_chars accepts a minus sign but no plus. So " +12 " passes as 12, while "12a" fails
  // on the leftover letter and 3000000000 fails for overflowing 32 bits.
  if (cell.front() == '+') cell.remove_prefix(1);
  std::int32_t value = 0;
  const auto [end, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
  return !cell.empty() && ec == std::errc{} && end == cell.data() + cell.size();
}

// Strips the whole run of quotes at either end and keeps inner ones; a text made of quotes alone
// becomes empty.
std::string TrimQuotes(std::string text) {
  const auto first = text.find_first_not_of('"');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of('"') - first + 1);
}

// A byte order mark left in place would stick to the first header cell, and "Id" there would no
// longer compare equal.
std::string_view SkipBom(std::string_view text) {
  return text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text;
}

}  // namespace

// Splits one line at the commas outside quotes: 7, "a,b",c gives the cells 7 and a,b and c. An
// empty line gives one empty cell, and a comma at the end adds an empty last cell.
std::vector<std::string> VLocalization::GetRowData(std::string_view line) {
  std::vector<std::string> cells;
  std::size_t start = 0;
  bool in_quotes = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    // Each blank at the start of a cell moves the start on by one, so leading blanks never enter
    // the cell.
    if (i == start && c == ' ' && !in_quotes) {
      start = i + 1;
      continue;
    }
    // An escaped quote must not close the quoted part, so both characters are stepped over; they
    // stay in the cell as written.
    if (in_quotes && c == '\\' && i + 1 < line.size() && line[i + 1] == '"') {
      ++i;
      continue;
    }
    if (c == '"') {
      in_quotes = !in_quotes;
    } else if (c == ',' && !in_quotes) {
      std::string_view cell = line.substr(start, i - start);
      const auto open = cell.find('"');
      // A quoted cell is cut down to what lies between its first and last quote; anything outside
      // them is dropped.
      if (open != std::string_view::npos) {
        const auto close = cell.rfind('"');
        cell = close > open ? cell.substr(open + 1, close - open - 1) : std::string_view{};
      }
      cells.emplace_back(cell);
      start = i + 1;
    }
  }
  // The last cell is taken as it stands, quotes included; Initialize strips them from the language
  // texts.
  cells.emplace_back(start < line.size() ? line.substr(start) : std::string_view{});
  return cells;
}

// Works in two passes: the header gives the column positions, then each data row becomes one table
// entry. Returns an empty string on success and the report otherwise. The table is replaced only
// at the very end, so a refused sheet leaves the earlier one in use.
std::string VLocalization::Initialize(std::string_view csv) {
  const std::string skip_prefix = csv::VelmoraTableSetting::Current()->SkipColumnPrefix;
  const auto lines = Split(csv, '\n');
  std::string report = "존재하지 않는 국가코드가 있습니다.";
  std::vector<std::string> columns;
  int id_position = -1;
  int string_id_position = -1;
  int first_language = -1;
  bool wrong = false;
  const auto& catalogue = Languages::GetCodeToNameMap();

  for (std::string_view line : lines) {
    // A plain substring test ends the header search, so the header must stand above the first line
    // containing "int" and must not contain those letters itself.
    if (line.find("int") != std::string_view::npos) break;
    if (line.find("Id") == std::string_view::npos) continue;
    const auto cells = Split(line, ',');
    for (std::size_t j = 0; j < cells.size(); ++j) {
      const std::string_view cell = cells[j];
      if (cell == "StringId") {
        string_id_position = static_cast<int>(j);
        columns.emplace_back(cell);
        continue;
      }
      if (cell == "Id") {
        id_position = static_cast<int>(j);
        columns.emplace_back(cell);
        continue;
      }
      // The first language is the first column after both ids that the prefix does not exclude.
      // With the prefix "#", the header Id,StringId,#memo,ko gives first_language 3. Only columns
      // ahead of it can be skipped this way; after it, an unknown name counts as a wrong code.
      if (first_language == -1 && id_position != -1 && string_id_position != -1) {
        if (!skip_prefix.empty() && cell.find(skip_prefix) != std::string_view::npos) {
          columns.emplace_back(cell);
          continue;
        }
        first_language = static_cast<int>(j);
      }
      // Makes a last header cell such as "KO" with a trailing carriage return match the lower-case
      // catalogue code.
      const std::string code = Lower(WithoutCarriageReturns(cell));
      if (IsIsoCode(catalogue, code)) {
        columns.push_back(code);
      } else if (first_language != -1) {
        report += "\n[" + code + "]";
        wrong = true;
      } else {
        // Other columns ahead of the languages keep their name, so that columns[j] still describes
        // cell j.
        columns.emplace_back(cell);
      }
    }
  }
  report += "\nGoogle sheet를 확인해주세요.";
  // Unknown codes are reported before missing columns. In the cases below the report lists no
  // codes, and the log tells which column is absent.
  if (wrong) return report;
  if (id_position == -1) {
    support::LocLog::Error("[int ID] 값이 존재하지 않습니다. 테이블을 확인해주세요.");
    return report;
  }
  if (string_id_position == -1) {
    support::LocLog::Error("[StringId] 값이 존재하지 않습니다. 테이블을 확인해주세요.");
    return report;
  }
  if (first_language == -1) {
    support::LocLog::Error("[Language] 값이 존재하지 않습니다. 테이블을 확인해주세요.");
    return report;
  }

  LocalizationData::DataMap map;
  for (std::string_view line : lines) {
    const auto cells = GetRowData(line);
    // Passes over whatever is not data, such as the header, blank lines and rows without a whole
    // number in the id column.
    if (static_cast<std::size_t>(id_position) >= cells.size() || !IsInteger(cells[id_position])) continue;
    if (static_cast<std::size_t>(string_id_position) >= cells.size()) continue;
    LocalizationDto dto;
    // A short row gives a shorter entry, for which lookups answer with the key; cells beyond the
    // header are dropped with a warning.
    const std::size_t last = std::min(cells.size(), columns.size());
    if (cells.size() > columns.size()) {
      support::LocLog::Warning("[" + WithoutCarriageReturns(line) + "] 행의 셀 수가 헤더보다 많습니다.");
    }
    // Cell j lands at position j - first_language. Lookups use the index from LanguagesIsoCode, so
    // the sheet's language columns must follow that order.
    for (std::size_t j = static_cast<std::size_t>(first_language); j < last; ++j) {
      dto.Locales.emplace_back(columns[j], TrimQuotes(WithoutCarriageReturns(cells[j])));
    }
    // The first row with a given StringId wins; later duplicates are ignored.
    map.try_emplace(cells[string_id_position], std::move(dto));
  }
  // Replaces only the parsed table. DataListJson and LanguagesIsoCode stay as they are, so
  // clearing the table brings back the JSON's texts.
  LocalizationData::Instance()->SetDataMap(std::move(map));
  return {};
}

// Returns a copy of its own, so the bytes need not outlive the call.
std::string VLocalization::LoadCsv(std::span<const std::uint8_t> bytes) {
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return std::string(SkipBom(text));
}

// The work is done before the task is returned, so the task is already complete.
async::Task<std::string> VLocalization::LoadCsvAsync(std::span<const std::uint8_t> bytes) {
  return async::Task<std::string>::FromResult(LoadCsv(bytes));
}

// The report is discarded here; callers that need to know about a refused sheet use Initialize.
void VLocalization::Load(std::span<const std::uint8_t> bytes) { (void)Initialize(LoadCsv(bytes)); }

async::Task<void> VLocalization::LoadAsync(std::span<const std::uint8_t> bytes) {
  Load(bytes);
  return async::CompletedTask();
}

}  // namespace bc::data
