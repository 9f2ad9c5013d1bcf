#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/core/protocol/resource_version_state.h"
#include "platform/core/json.h"

namespace bc::backend {

class CacheFileHandler;

// One requested category of a download with the archive state the settings
// name for it.
struct LoadTarget : ResourceVersionState {
  std::string Category;
  // Where the archive is unpacked; none keeps the archive as the cache file.
  std::optional<std::string> ExtractDir;
  // Assigned by the run's check phase; compared by identity.
  std::shared_ptr<backend::CacheFileHandler> CacheFileHandler;

  // The handler is a service object, not data: it stays out of the text form.
  std::string ToString() const;

  friend bool operator==(const LoadTarget&, const LoadTarget&) = default;
  // A target is a different record from the state it extends: without this,
  // the comparison would slice the target and compare the shared members.
  friend bool operator==(const LoadTarget&, const ResourceVersionState&) { return false; }
};

// "[LoadTarget { ... }, ...]".
std::string ToString(const std::vector<LoadTarget>& targets);

// Written with the state's members, then Category and ExtractDir; the handler
// stays out.
void to_json(core::Json& json, const LoadTarget& target);

}  // namespace bc::backend
