#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/errors.h"
#include "platform/core/json.h"

namespace bc::backend {

// The JSON object in `text`, read from `file`; anything else is a
// FormatException naming the file (not quoting it: it may hold secrets).
core::Json ParseJsonObjectFile(std::string_view text, const std::filesystem::path& file);

// The JSON object of the file (ParseJsonObjectFile of its bytes).
core::Json ReadJsonObjectFile(const std::filesystem::path& file);

// The indented text the object files are written as.
std::string JsonObjectFileText(const core::Json& object);

[[noreturn]] void ThrowUnreadableField(std::string_view field, const std::filesystem::path& file,
                                       const std::exception& cause);

// The field as a T, or T's default when it is missing or null. A value of
// another kind is a FormatException naming the field and the file.
template <typename T>
T FieldOrDefault(const core::Json& object, std::string_view field, const std::filesystem::path& file) {
  T value{};
  try {
    core::ReadField(object, field, value);
  } catch (const core::Json::exception& e) {
    ThrowUnreadableField(field, file, e);
  }
  return value;
}

}  // namespace bc::backend
