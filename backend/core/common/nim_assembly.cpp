/*
 * Collects module names in one mutex-guarded record and derives two lists from them. Registration
 * only adds to the raw names; Initialize filters these into a fresh pair of lists and puts it in
 * place whole, and both readers raise an error until that has happened. A name registered after
 * Initialize stays out of the lists until Initialize runs again. The static reset empties names
 * and lists alike, so modules have to register again after it.
 */
#include "backend/core/common/nim_assembly.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <mutex>
#include <optional>

#include "platform/core/errors.h"
#include "platform/core/statics.h"

namespace bc::backend {
namespace {

// Libraries this program links but does not own: the C and C++ run time,
// the platform layer, and the Debian libraries it is built on.
constexpr std::array<std::string_view, 14> kOutsidePrefixes{
    "libc", "libstdc++", "libgcc", "libm", "platform", "boost", "fmt", "nlohmann", "icu", "ssl",
    "crypto", "zlib", "libzip", "gtest"};

struct Lists {
  std::vector<std::string> contents;
  std::vector<std::string> nimbrel;
};

struct Shared {
  std::mutex mutex;
  std::vector<std::string> registered;
  std::optional<Lists> lists;
};

Shared& GetShared() {
  static Shared shared;
  static core::StaticReset reset{"backend.NimAssembly", [] {
                                   std::lock_guard lock(shared.mutex);
                                   shared.registered.clear();
                                   shared.lists.reset();
                                 }};
  return shared;
}

// The match is by prefix and minds case: "libstdc++.so.6" and "boost_system" count as outside,
// "Boost_system" does not.
bool IsOutside(std::string_view name) {
  return std::any_of(kOutsidePrefixes.begin(), kOutsidePrefixes.end(),
                     [name](std::string_view prefix) { return name.starts_with(prefix); });
}

bool IsNimbrel(std::string_view name) {
  constexpr std::string_view kPrefix = "nimbrel";
  // A name shorter than the seven letters of the prefix must leave here, since the loop reads
  // name[i] without a bounds check.
  if (name.size() < kPrefix.size()) return false;
  for (std::size_t i = 0; i < kPrefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(name[i])) != kPrefix[i]) return false;
  }
  return true;
}

// The reference outlives the lock taken here. It stays good until the next Initialize or static
// reset replaces the lists, so a caller that keeps names longer has to copy them.
const Lists& InitializedLists() {
  auto& shared = GetShared();
  std::lock_guard lock(shared.mutex);
  if (!shared.lists) throw core::InvalidOperationException("not initialized");
  return *shared.lists;
}

}  // namespace

void NimAssembly::RegisterModule(std::string_view name) {
  auto& shared = GetShared();
  std::lock_guard lock(shared.mutex);
  if (std::find(shared.registered.begin(), shared.registered.end(), name) == shared.registered.end()) {
    shared.registered.emplace_back(name);
  }
}

void NimAssembly::Initialize() {
  auto& shared = GetShared();
  std::lock_guard lock(shared.mutex);
  Lists lists;
  for (const auto& name : shared.registered) {
    if (IsOutside(name)) continue;
    lists.contents.push_back(name);
    if (IsNimbrel(name)) lists.nimbrel.push_back(name);
  }
  shared.lists = std::move(lists);
}

const std::vector<std::string>& NimAssembly::ContentsAssemblies() { return InitializedLists().contents; }

const std::vector<std::string>& NimAssembly::NimbrelAssemblies() { return InitializedLists().nimbrel; }

}  // namespace bc::backend
