#include "platform/compress/zip_header_check.h"

#include <zip.h>

#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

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

// What one local header states; a header whose sizes follow the data
// states nothing to disagree with.
struct LocalHeader {
  bool in_descriptor;
  Stated stated;
};

// Every local header in the archive, by name, found in one pass so that
// naming the lying entry costs one walk over the bytes whatever the number
// of entries.
std::map<std::string, std::vector<LocalHeader>, std::less<>> LocalHeaders(const Bytes& archive) {
  std::map<std::string, std::vector<LocalHeader>, std::less<>> headers;
  for (std::size_t at = 0; at + kLocalHeaderSize <= archive.size(); ++at) {
    if (Little(archive, at, 4) != kLocalSignature) continue;
    const std::size_t name_size = Little(archive, at + 26, 2);
    if (at + kLocalHeaderSize + name_size > archive.size()) continue;
    const auto* name = reinterpret_cast<const char*>(archive.data() + at + kLocalHeaderSize);
    headers[std::string(name, name_size)].push_back(
        {(Little(archive, at + 6, 2) & kSizesInDescriptor) != 0,
         {Little(archive, at + 14, 4), Little(archive, at + 18, 4), Little(archive, at + 22, 4)}});
  }
  return headers;
}

// Whether some local header carries this name and states what the central
// directory states.
bool HasAgreeingLocalHeader(const std::vector<LocalHeader>& headers, const Stated& central) {
  for (const LocalHeader& local : headers) {
    if (local.in_descriptor) return true;
    const bool sizes_agree = (local.stated.compressed == kInZip64Extra || local.stated.compressed == central.compressed) &&
                             (local.stated.size == kInZip64Extra || local.stated.size == central.size);
    if (sizes_agree && local.stated.crc == central.crc) return true;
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
  const auto headers = LocalHeaders(archive);
  const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(zip.get(), static_cast<zip_uint64_t>(i), 0, &stat) != 0 || stat.name == nullptr) continue;
    const Stated central{stat.crc, stat.comp_size, stat.size};
    const auto found = headers.find(std::string_view(stat.name));
    if (found == headers.end() || !HasAgreeingLocalHeader(found->second, central)) return std::string(stat.name);
  }
  return std::nullopt;
}

}  // namespace bc::compress
