#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "backend/core/protocol/server_open_type.h"
#include "platform/core/date_time.h"
#include "platform/core/errors.h"
#include "platform/core/json.h"

namespace bc::backend {

// A settings record that did not read, with the dotted member path where it
// broke ("AppVersions.1.0.IsReview"). The message never quotes the input.
class SettingsRecordException : public core::FormatException {
 public:
  SettingsRecordException(std::string path, std::string problem);

  const std::string& Path() const noexcept { return path_; }
  const std::string& Problem() const noexcept { return problem_; }
  // The same failure as seen from the record that holds member `outer`.
  SettingsRecordException Within(std::string_view outer) const;

 private:
  std::string path_;
  std::string problem_;
};

// The reading rules of the settings records, one JSON object at a time:
// member names match exactly first, then without regard to case; unknown
// members are ignored and missing ones keep what `out` holds. A member of
// the wrong type raises SettingsRecordException.
class SettingsRecordReader {
 public:
  // Raises unless `json` is an object.
  explicit SettingsRecordReader(const core::Json& json);

  // The member named exactly `name`, else the first whose name differs only
  // in case; null when there is neither.
  const core::Json* Find(std::string_view name) const;

  void Read(std::string_view name, bool& out) const;
  void Read(std::string_view name, std::int64_t& out) const;
  // Null empties the text.
  void Read(std::string_view name, std::optional<std::string>& out) const;
  // The member's number or its name; numbers outside the members are kept,
  // for the status rules to refuse.
  void Read(std::string_view name, ServerOpenType& out) const;
  // A settings date-time (DocumentDateTime); null fails like any non-object.
  void Read(std::string_view name, core::DateTime& out) const;
  // An object of texts; null gives none.
  void Read(std::string_view name, std::optional<std::map<std::string, std::string>>& out) const;

  // A nested record read by its own from_json; null gives none.
  template <typename T>
  void ReadRecord(std::string_view name, std::optional<T>& out) const {
    const auto* value = Find(name);
    if (value == nullptr) return;
    if (value->is_null()) {
      out.reset();
    } else {
      out = ReadNested<T>(*value, name);
    }
  }

  // An object of records read by their own from_json; null reads as empty
  // and a null record is skipped.
  template <typename T>
  void ReadRecordMap(std::string_view name, std::map<std::string, T>& out) const {
    const auto* value = Find(name);
    if (value == nullptr) return;
    out.clear();
    if (value->is_null()) return;
    if (!value->is_object()) FailType(name, "an object", *value);
    for (const auto& [key, record] : value->items()) {
      if (record.is_null()) continue;
      out[key] = ReadNested<T>(record, std::string(name) + "." + key);
    }
  }

  // `json` as a T, a failure inside it placed under `path`.
  template <typename T>
  static T ReadNested(const core::Json& json, std::string_view path) {
    try {
      return json.get<T>();
    } catch (const SettingsRecordException& e) {
      throw e.Within(path);
    }
  }

  [[noreturn]] static void Fail(std::string_view path, std::string problem);

 private:
  [[noreturn]] static void FailType(std::string_view path, std::string_view expected, const core::Json& found);

  const core::Json& json_;
};

}  // namespace bc::backend
