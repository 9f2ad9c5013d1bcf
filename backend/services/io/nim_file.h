#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bc::backend {

// Files under the app's persistent data folder, read from the engine once,
// on first use. Every path is relative to that folder; a rooted path stands
// for itself. Failures raise the core's IO errors.
class NimFile {
 public:
  NimFile() = delete;

  // The folder paths are relative to.
  static std::filesystem::path Root();
  static std::filesystem::path FullPath(std::string_view path);

  // False for an empty or blank path (never the folder itself) and for a folder.
  static bool Exists(std::string_view path);
  // Refused when the destination exists.
  static void Move(std::string_view source, std::string_view destination);
  static void Copy(std::string_view source, std::string_view destination, bool overwrite);
  // Whether the file existed.
  static bool Delete(std::string_view path);
  static std::string ReadAllText(std::string_view path);
  // Split at "\n", "\r\n" or "\r"; a final line break ends the last line.
  static std::vector<std::string> ReadAllLines(std::string_view path);
  // Replaces the content whole, never leaving a half-written file.
  static void WriteAllText(std::string_view path, std::string_view text);
  static void AppendAllText(std::string_view path, std::string_view text);
};

}  // namespace bc::backend
