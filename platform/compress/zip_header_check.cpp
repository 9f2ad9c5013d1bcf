#include "platform/compress/zip_header_check.h"

#include <zip.h>

#include <cstring>
#include <memory>
#include <string_view>

namespace bc::compress {
namespace {

constexpr std::size_t kLocalHeaderSize = 30;
constexpr std::uint32_t kLocalSignature = 0x04034b50;
constexpr std::uint16_t kSizesInDescriptor = 1u << 3;  // sizes follow the data instead
constexpr std::uint32_t kInZip64Extra = 0xFFFFFFFF;

std::uint32_t Little(const Bytes& bytes, std::size_t at, std::size_t width) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < width; ++i) value |= static_cast<std::uint32_t>(bytes[at + i]) << (8 * i);
  return value;
}

struct Stated {
  std::uint32_t crc;
  std::uint64_t compressed;
  std::uint64_t size;
};

// Whether some local header carries this name and states what the central
// directory states.
bool HasAgreeingLocalHeader(const Bytes& archive, std::string_view name, const Stated& central) {
  for (std::size_t at = 0; at + kLocalHeaderSize + name.size() <= archive.size(); ++at) {
    if (Little(archive, at, 4) != kLocalSignature) continue;
    if (Little(archive, at + 26, 2) != name.size()) continue;
    if (std::memcmp(archive.data() + at + kLocalHeaderSize, name.data(), name.size()) != 0) continue;
    if ((Little(archive, at + 6, 2) & kSizesInDescriptor) != 0) return true;
    const std::uint32_t compressed = Little(archive, at + 18, 4);
    const std::uint32_t size = Little(archive, at + 22, 4);
    const bool sizes_agree = (compressed == kInZip64Extra || compressed == central.compressed) &&
                             (size == kInZip64Extra || size == central.size);
    if (sizes_agree && Little(archive, at + 14, 4) == central.crc) return true;
  }
  return false;
}

}  // namespace

std::optional<std::string> EntryWithDisagreeingHeaders(const Bytes& archive) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(archive.data(), archive.size(), 0, &error);
  zip_error_fini(&error);
  if (source == nullptr) return std::nullopt;
  zip_t* opened = zip_open_from_source(source, ZIP_RDONLY, nullptr);
  if (opened == nullptr) {
    zip_source_free(source);
    return std::nullopt;
  }
  const std::unique_ptr<zip_t, decltype(&zip_discard)> zip(opened, zip_discard);
  const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(zip.get(), static_cast<zip_uint64_t>(i), 0, &stat) != 0 || stat.name == nullptr) continue;
    const Stated central{stat.crc, stat.comp_size, stat.size};
    if (!HasAgreeingLocalHeader(archive, stat.name, central)) return std::string(stat.name);
  }
  return std::nullopt;
}

}  // namespace bc::compress
