#pragma once

#include <cstdint>

namespace bc::backend {

// How much of a resource archive is read into memory: each entry, and all
// entries together, as the archive states their plain lengths. A larger
// archive or entry is refused before anything is allocated for it. A setting
// with a default and a run-time override.
struct ResourceArchiveLimits {
  std::uint64_t MaxEntryBytes = 256u * 1024u * 1024u;
  std::uint64_t MaxTotalBytes = 512u * 1024u * 1024u;

  static ResourceArchiveLimits Current();
  static void Set(ResourceArchiveLimits limits);
};

}  // namespace bc::backend
