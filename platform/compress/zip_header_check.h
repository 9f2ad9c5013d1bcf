#pragma once

#include <optional>
#include <string>

#include "platform/compress/zlib_codec.h"

namespace bc::compress {

// libzip's consistency check at open refuses an archive whose local and
// central headers disagree, but does not say which entry lies. This names
// the first entry, in central-directory order, that has no local header with
// its name or whose local header states another CRC-32 or size. None when
// every entry agrees (or the archive cannot be listed at all).
std::optional<std::string> EntryWithDisagreeingHeaders(const Bytes& archive);

}  // namespace bc::compress
