/*
 * Turns file text into a JSON object and back, with unusable content reported as a FormatException
 * that names the file. ReadJsonObjectFile loads the bytes and leaves the checks to
 * ParseJsonObjectFile. ThrowUnreadableField does the same reporting for a single field.
 */
#include "backend/services/io/json_object_file.h"

#include "backend/services/io/whole_file.h"

namespace bc::backend {

core::Json ParseJsonObjectFile(std::string_view text, const std::filesystem::path& file) {
  core::Json object;
  try {
    object = core::ParseJson(text);
  } catch (const std::exception& e) {
    throw core::FormatException("The file '" + file.string() +
                                "' is not valid JSON: " + core::WithoutQuotedInput(e.what()));
  }
  // Text such as [1] or 5 is valid JSON and parses, so its kind needs a check of its own.
  if (!object.is_object()) throw core::FormatException("The file '" + file.string() + "' is not a JSON object.");
  return object;
}

core::Json ReadJsonObjectFile(const std::filesystem::path& file) {
  return ParseJsonObjectFile(ReadWholeFile(file), file);
}

// dump throws on a string that is not valid UTF-8; callers build this text before they start
// writing, so the file is then untouched.
std::string JsonObjectFileText(const core::Json& object) { return object.dump(2); }

void ThrowUnreadableField(std::string_view field, const std::filesystem::path& file, const std::exception& cause) {
  throw core::FormatException("The field '" + std::string(field) + "' of '" + file.string() +
                              "' cannot be read: " + core::WithoutQuotedInput(cause.what()));
}

}  // namespace bc::backend
