#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/async/async_generator.h"

namespace bc::backend {

// The loader of one resource category's files.
class ResourceLoader {
 public:
  // One loaded file: its path within the category ("/" separators) and its
  // whole (plain) content.
  struct LoadedFile {
    std::string RelativePath;
    std::vector<std::uint8_t> Bytes;
  };

  class AutoSearch;

  virtual ~ResourceLoader() = default;
  // The category's files, one at a time as the caller advances; each
  // enumeration reads the source anew.
  virtual async::AsyncGenerator<LoadedFile> LoadAsync() const = 0;
};

// A category's source files read straight from a project working copy,
// found through the deploy configuration in the current directory or the
// nearest parent directory that has one.
class ResourceLoader::AutoSearch final : public ResourceLoader {
 public:
  explicit AutoSearch(std::string category) : category_(std::move(category)) {}
  async::AsyncGenerator<LoadedFile> LoadAsync() const override;

  // Files larger than this are refused before they are read.
  static constexpr std::uintmax_t kMaxFileBytes = 256u * 1024u * 1024u;

 private:
  std::string category_;
};

}  // namespace bc::backend
