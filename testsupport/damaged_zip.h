#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/compress/zlib_codec.h"

namespace bc::testsupport {

// How one entry of a test archive lies.
enum class ZipDamage {
  None,
  FlippedByte,         // one bit of the entry's stored data inverted
  LocalSizeLowered,    // the local header states a smaller size
  CentralSizeLowered,  // the central directory states a smaller size
  BothSizesLowered,    // both headers agree on a smaller size
};

struct ZipDamageCase {
  const char* label;
  bool stored;  // kept uncompressed instead of deflated
  ZipDamage damage;
};

// Every lie, over a stored and over a deflated entry.
std::vector<ZipDamageCase> EveryZipDamage();

// A zip archive of `entries`, written by libzip in order (stored or
// deflated), then patched so that the entry named `target` lies as `damage`
// says. Sizes are lowered by ten bytes: for a stored entry both its sizes,
// for a deflated one its uncompressed size. Entries must be larger than that.
compress::Bytes DamagedZip(const std::vector<std::pair<std::string, compress::Bytes>>& entries, bool stored,
                           const std::string& target, ZipDamage damage);

}  // namespace bc::testsupport
