/*
 * Loads an account's JSON object at construction and writes it back on SaveChanges. The root
 * folder is shared state behind a mutex, and each object works out its path from it once. Changes
 * stay in memory until SaveChanges is called.
 */
#include "backend/services/io/local_database.h"

#include <mutex>
#include <system_error>

#include "backend/services/io/whole_file.h"
#include "platform/core/errors.h"
#include "platform/core/statics.h"

namespace bc::backend {
namespace {

const std::filesystem::path kDefaultRoot = "./Library";

struct RootState {
  std::mutex mutex;
  std::filesystem::path root = kDefaultRoot;
};

RootState& GetRootState() {
  static RootState state;
  static const core::StaticReset reset{"backend::LocalDatabase::RootPath",
                                       [] {
                                         std::lock_guard lock(GetRootState().mutex);
                                         GetRootState().root = kDefaultRoot;
                                       },
                                       core::MovesMembers(GetRootState, &RootState::root)};
  return state;
}

void RequireFileName(std::string_view accountId) {
  // The search for ".." covers the whole id, so "a..b" is refused as well as "../x". A NUL
  // character would end the path early once it is passed to the system as a C string.
  if (accountId.find_first_of("/\\") != std::string_view::npos || accountId.find("..") != std::string_view::npos ||
      accountId.find('\0') != std::string_view::npos) {
    throw core::ArgumentException("The account id may not hold a path separator or \"..\". (Parameter 'accountId')");
  }
}

}  // namespace

std::filesystem::path LocalDatabase::RootPath() {
  auto& state = GetRootState();
  std::lock_guard lock(state.mutex);
  // Returned by value: the copy is made while the lock is held, so a concurrent SetRootPath cannot
  // change it halfway.
  return state.root;
}

void LocalDatabase::SetRootPath(std::filesystem::path root) {
  auto& state = GetRootState();
  std::lock_guard lock(state.mutex);
  state.root = std::move(root);
}

LocalDatabase::LocalDatabase(std::string_view accountId) : data_(core::Json::object()) {
  RequireFileName(accountId);
  // With the default root, id "42" gives "./Library/Local_42.db". The root is read here once, so a
  // later SetRootPath does not move an object that already exists.
  file_path_ = RootPath() / ("Local_" + std::string(accountId) + ".db");
  std::error_code error;
  // Without a file, data_ stays the empty object set in the initializer list, and nothing is
  // created on disk until SaveChanges.
  if (std::filesystem::exists(file_path_, error)) data_ = ReadJsonObjectFile(file_path_);
}

void LocalDatabase::SaveChanges() const { ReplaceWholeFile(file_path_, JsonObjectFileText(data_)); }

}  // namespace bc::backend
