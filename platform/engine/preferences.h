#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace bc::engine {

// The engine's typed key-value store. Values live in memory until Save, which
// writes them all as one file under the persistent data path. The file is read
// on first use. Reading a key of another type gives the default. Main thread.
class Preferences {
 public:
  static constexpr std::string_view kFileName = "preferences.json";
  // A preferences file larger than this is not read (kept aside instead).
  static constexpr std::uintmax_t kMaxFileBytes = 16u * 1024u * 1024u;

  static void SetInt(std::string_view key, std::int32_t value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static std::int32_t GetInt(std::string_view key, std::int32_t default_value = 0);
  static float GetFloat(std::string_view key, float default_value = 0.0f);
  static std::string GetString(std::string_view key, std::string_view default_value = {});
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);

  // Writes every value; raises IOException when the file cannot be written
  // (the previous file is then left as it was).
  static void Save();

  static std::filesystem::path FilePath();
};

}  // namespace bc::engine
