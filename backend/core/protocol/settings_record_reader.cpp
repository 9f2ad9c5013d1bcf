#include "backend/core/protocol/settings_record_reader.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <utility>

#include "backend/core/protocol/document_date_time.h"
#include "platform/core/enum_names.h"

namespace bc::backend {

namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::string MessageOf(const std::string& path, const std::string& problem) {
  return "Invalid settings record" + (path.empty() ? std::string() : " at '" + path + "'") + ": " + problem;
}

std::optional<ServerOpenType> StatusByName(const std::string& text) {
  if (const auto exact = core::EnumFromName<ServerOpenType>(text)) return exact;
  for (const auto& m : core::MembersOf<ServerOpenType>()) {
    if (EqualsIgnoringCase(m.name, text)) return m.value;
  }
  return std::nullopt;
}

}  // namespace

SettingsRecordException::SettingsRecordException(std::string path, std::string problem)
    : core::FormatException(MessageOf(path, problem)), path_(std::move(path)), problem_(std::move(problem)) {}

SettingsRecordException SettingsRecordException::Within(std::string_view outer) const {
  std::string path(outer);
  if (!path_.empty()) path += "." + path_;
  return SettingsRecordException(std::move(path), problem_);
}

SettingsRecordReader::SettingsRecordReader(const core::Json& json) : json_(json) {
  if (!json_.is_object()) FailType("", "an object", json_);
}

const core::Json* SettingsRecordReader::Find(std::string_view name) const {
  if (const auto it = json_.find(std::string(name)); it != json_.end()) return &*it;
  for (const auto& [key, value] : json_.items()) {
    if (EqualsIgnoringCase(key, name)) return &value;
  }
  return nullptr;
}

void SettingsRecordReader::Fail(std::string_view path, std::string problem) {
  throw SettingsRecordException(std::string(path), std::move(problem));
}

void SettingsRecordReader::FailType(std::string_view path, std::string_view expected, const core::Json& found) {
  Fail(path, "expected " + std::string(expected) + ", found " + found.type_name());
}

void SettingsRecordReader::Read(std::string_view name, bool& out) const {
  const auto* value = Find(name);
  if (value == nullptr) return;
  if (!value->is_boolean()) FailType(name, "a boolean", *value);
  out = value->get<bool>();
}

void SettingsRecordReader::Read(std::string_view name, std::int64_t& out) const {
  const auto* value = Find(name);
  if (value == nullptr) return;
  if (value->is_number_unsigned()) {
    const auto number = value->get<std::uint64_t>();
    if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
      FailType(name, "a 64-bit integer", *value);
    }
    out = static_cast<std::int64_t>(number);
  } else if (value->is_number_integer()) {
    out = value->get<std::int64_t>();
  } else {
    FailType(name, "a 64-bit integer", *value);
  }
}

void SettingsRecordReader::Read(std::string_view name, std::optional<std::string>& out) const {
  const auto* value = Find(name);
  if (value == nullptr) return;
  if (value->is_null()) {
    out.reset();
  } else if (value->is_string()) {
    out = value->get<std::string>();
  } else {
    FailType(name, "a text", *value);
  }
}

void SettingsRecordReader::Read(std::string_view name, ServerOpenType& out) const {
  const auto* value = Find(name);
  if (value == nullptr) return;
  if (value->is_number_integer()) {
    const bool fits = value->is_number_unsigned()
                          ? value->get<std::uint64_t>() <= std::uint64_t{std::numeric_limits<std::int32_t>::max()}
                          : std::in_range<std::int32_t>(value->get<std::int64_t>());
    if (!fits) Fail(name, "server status number out of range");
    out = static_cast<ServerOpenType>(value->get<std::int64_t>());
  } else if (value->is_string()) {
    const auto status = StatusByName(value->get_ref<const std::string&>());
    if (!status) Fail(name, "is no ServerOpenType member");
    out = *status;
  } else {
    FailType(name, "a server status", *value);
  }
}

void SettingsRecordReader::Read(std::string_view name, core::DateTime& out) const {
  const auto* value = Find(name);
  if (value == nullptr) return;
  try {
    out = DocumentDateTime::Read(*value);
  } catch (const core::FormatException& e) {
    Fail(name, e.what());
  }
}

void SettingsRecordReader::Read(std::string_view name, std::optional<std::map<std::string, std::string>>& out) const {
  const auto* value = Find(name);
  if (value == nullptr) return;
  if (value->is_null()) {
    out.reset();
    return;
  }
  if (!value->is_object()) FailType(name, "an object", *value);
  std::map<std::string, std::string> texts;
  for (const auto& [key, text] : value->items()) {
    if (!text.is_string()) FailType(std::string(name) + "." + key, "a text", text);
    texts[key] = text.get<std::string>();
  }
  out = std::move(texts);
}

}  // namespace bc::backend
