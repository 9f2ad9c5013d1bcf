/*
 * Writes a sound archive in memory with libzip, then patches single fields or one data bit of the
 * target entry in place. The entry's local and central headers are found by signature and name,
 * and the field offsets used on them are those of the zip format. A header that is not found, or
 * an entry libzip cannot add or write, throws std::logic_error, so a test does not go on with the
 * wrong archive.
 */
#include "testsupport/damaged_zip.h"

#include <zip.h>

#include <cstring>
#include <stdexcept>

namespace bc::testsupport {
namespace {

using compress::Bytes;

constexpr std::uint32_t kLocalSignature = 0x04034b50;
constexpr std::uint32_t kCentralSignature = 0x02014b50;
constexpr std::uint32_t kLowerBy = 10;

// Reads a little-endian number of at most four bytes: 50 4b 03 04 gives 0x04034b50. The caller
// keeps the range inside the buffer.
std::uint32_t Get(const Bytes& bytes, std::size_t at, std::size_t width) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < width; ++i) value |= static_cast<std::uint32_t>(bytes[at + i]) << (8 * i);
  return value;
}

// Works on four bytes in place: 2c 01 00 00 is 300 and becomes 22 01 00 00, which is 290. A value
// under ten would wrap round to a huge size.
void Lower(Bytes& bytes, std::size_t at) {
  const std::uint32_t value = Get(bytes, at, 4) - kLowerBy;
  for (std::size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Offset of the header with this signature whose name (at `name_at` past
// the signature, its length at `length_at`) is `name`.
std::size_t FindHeader(const Bytes& bytes, std::uint32_t signature, std::size_t length_at, std::size_t name_at,
                       const std::string& name) {
  // The bound keeps the whole name inside the buffer, and with it the fields that lie before the
  // name. The signature alone could also turn up in an entry's data, so the name's length and
  // bytes must match too.
  for (std::size_t at = 0; at + name_at + name.size() <= bytes.size(); ++at) {
    if (Get(bytes, at, 4) == signature && Get(bytes, at + length_at, 2) == name.size() &&
        std::memcmp(bytes.data() + at + name_at, name.data(), name.size()) == 0) {
      return at;
    }
  }
  throw std::logic_error("no header for " + name);
}

Bytes Write(const std::vector<std::pair<std::string, Bytes>>& entries, bool stored) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
  zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &error);
  zip_error_fini(&error);
  if (archive == nullptr) throw std::logic_error("cannot start a zip archive");
  // zip_close gives up the archive's hold on this source; the extra reference keeps the written
  // bytes readable afterwards.
  zip_source_keep(target);
  for (const auto& [name, content] : entries) {
    // With 0 as the last argument libzip neither copies nor frees the content, so entries must
    // stay alive until zip_close, which does the reading.
    zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) throw std::logic_error(zip_strerror(archive));
    zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
  }
  if (zip_close(archive) != 0) throw std::logic_error(zip_strerror(archive));
  zip_stat_t stat;
  zip_stat_init(&stat);
  zip_source_stat(target, &stat);
  Bytes out(static_cast<std::size_t>(stat.size));
  zip_source_open(target);
  zip_source_read(target, out.data(), out.size());
  zip_source_close(target);
  zip_source_free(target);
  return out;
}

}  // namespace

std::vector<ZipDamageCase> EveryZipDamage() {
  return {
      {"stored, flipped byte", true, ZipDamage::FlippedByte},
      {"deflated, flipped byte", false, ZipDamage::FlippedByte},
      {"stored, local size lowered", true, ZipDamage::LocalSizeLowered},
      {"stored, central size lowered", true, ZipDamage::CentralSizeLowered},
      {"stored, both sizes lowered", true, ZipDamage::BothSizesLowered},
      {"deflated, local size lowered", false, ZipDamage::LocalSizeLowered},
      {"deflated, central size lowered", false, ZipDamage::CentralSizeLowered},
      {"deflated, both sizes lowered", false, ZipDamage::BothSizesLowered},
  };
}

Bytes DamagedZip(const std::vector<std::pair<std::string, Bytes>>& entries, bool stored, const std::string& target,
                 ZipDamage damage) {
  Bytes bytes = Write(entries, stored);
  if (damage == ZipDamage::None) return bytes;
  const std::size_t local = FindHeader(bytes, kLocalSignature, 26, 30, target);
  const std::size_t central = FindHeader(bytes, kCentralSignature, 28, 46, target);
  // The uncompressed size lies four bytes after the compressed one. A stored entry has both equal,
  // so both are lowered to keep them equal; for a deflated entry a smaller compressed size would
  // cut the stream itself.
  auto lower = [&](std::size_t header, std::size_t compressed_at) {
    if (stored) Lower(bytes, header + compressed_at);
    Lower(bytes, header + compressed_at + 4);
  };
  switch (damage) {
    case ZipDamage::FlippedByte: {
      // The data follows the 30 fixed bytes, the name and the extra field: a header at 0 with a
      // five-letter name and no extra field puts it at 35.
      const std::size_t data = local + 30 + Get(bytes, local + 26, 2) + Get(bytes, local + 28, 2);
      // The byte in the middle is hit, number 50 of 100 compressed bytes, with the length taken
      // from the central directory.
      bytes[data + Get(bytes, central + 20, 4) / 2] ^= 0x01;
      break;
    }
    case ZipDamage::LocalSizeLowered:
      lower(local, 18);
      break;
    case ZipDamage::CentralSizeLowered:
      lower(central, 20);
      break;
    case ZipDamage::BothSizesLowered:
      lower(local, 18);
      lower(central, 20);
      break;
    case ZipDamage::None:
      break;
  }
  return bytes;
}

}  // namespace bc::testsupport
