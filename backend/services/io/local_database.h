#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "backend/services/io/json_object_file.h"

namespace bc::backend {

// One account's local data: a JSON object kept in memory and saved whole to
// RootPath/"Local_<account id>.db". One object per account, used from one flow.
class LocalDatabase {
 public:
  // "./Library" until set.
  static std::filesystem::path RootPath();
  static void SetRootPath(std::filesystem::path root);

  // Reads the account's file when there is one. An id holding a path
  // separator or ".." is an ArgumentException (it would name a file
  // elsewhere); a file that is no JSON object a FormatException, the file
  // left as it is.
  explicit LocalDatabase(std::string_view accountId);

  // T's default when absent.
  template <typename T>
  T GetField(std::string_view field) const {
    return FieldOrDefault<T>(data_, field, file_path_);
  }

  template <typename T>
  void SetField(std::string_view field, const T& value) {
    data_[std::string(field)] = value;
  }

  // Replaces the file with the data, never leaving a half-written file.
  void SaveChanges() const;

  const std::filesystem::path& FilePath() const noexcept { return file_path_; }

 private:
  std::filesystem::path file_path_;
  core::Json data_;
};

}  // namespace bc::backend
