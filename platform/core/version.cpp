/*
 * Builds, parses and prints versions held as four integers, where -1 marks an absent component.
 * The constructors reject negative input and parsing fills the slots from the left, so no present
 * component follows an absent one. Reading from JSON goes through Parse, which turns a failed
 * TryParse into an exception.
 */
#include "platform/core/version.h"

#include <charconv>

#include "platform/core/errors.h"

namespace bc::core {

namespace {

// Without this check a caller could pass -1 and create the mark of an absent component, even for
// major or minor.
std::int32_t CheckComponent(std::int32_t value, const char* name) {
  if (value < 0) throw ArgumentOutOfRangeException(std::string(name) + ": a version component cannot be negative.");
  return value;
}

std::optional<std::int32_t> ParseComponent(std::string_view text) {
  // Demanding a leading digit rejects the minus sign that from_chars would accept, as in "-1".
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  std::int32_t value = 0;
  const auto* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // Both tests matter: "3a" yields 3 but stops short of the end, and a number past int32 reports
  // an error.
  if (ec != std::errc{} || ptr != end) return std::nullopt;
  return value;
}

}  // namespace

Version::Version(std::int32_t major, std::int32_t minor)
    : parts_{CheckComponent(major, "major"), CheckComponent(minor, "minor"), -1, -1} {}

Version::Version(std::int32_t major, std::int32_t minor, std::int32_t build)
    : parts_{CheckComponent(major, "major"), CheckComponent(minor, "minor"), CheckComponent(build, "build"), -1} {}

Version::Version(std::int32_t major, std::int32_t minor, std::int32_t build, std::int32_t revision)
    : parts_{CheckComponent(major, "major"), CheckComponent(minor, "minor"), CheckComponent(build, "build"),
             CheckComponent(revision, "revision")} {}

std::optional<Version> Version::TryParse(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\n";
  const auto first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(blanks) - first + 1);

  Version version;
  int count = 0;
  while (true) {
    if (count == 4) return std::nullopt;
    const auto dot = text.find('.');
    // With no dot left, substr takes the whole rest. A trailing dot, as in "1.2.", leaves an empty
    // part, which fails.
    const auto part = ParseComponent(text.substr(0, dot));
    if (!part) return std::nullopt;
    version.parts_[count++] = *part;
    if (dot == std::string_view::npos) break;
    text.remove_prefix(dot + 1);
  }
  if (count < 2) return std::nullopt;
  return version;
}

Version Version::Parse(std::string_view text) {
  if (auto version = TryParse(text)) return *version;
  std::string message = "'";
  message += text;
  message += "' is not a version of two to four numeric components.";
  throw FormatException(message);
}

std::string Version::ToString() const {
  std::string text = std::to_string(parts_[0]);
  // Stops at the first absent component: {1, 2, -1, -1} prints "1.2".
  for (int i = 1; i < 4 && parts_[i] >= 0; ++i) {
    text += '.';
    text += std::to_string(parts_[i]);
  }
  return text;
}

void to_json(Json& json, const Version& version) { json = version.ToString(); }

void from_json(const Json& json, Version& version) {
  if (!json.is_string()) throw FormatException("A version is read from a JSON text.");
  // Parse throws before the assignment, so a failed read leaves the target as it was.
  version = Version::Parse(json.get_ref<const std::string&>());
}

}  // namespace bc::core
