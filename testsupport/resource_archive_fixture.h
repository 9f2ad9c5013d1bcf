#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/crypto/bytes.h"

namespace bc::testsupport {

// A resource archive as the publishing side makes it: a zip whose non-empty
// entries are enciphered one by one under the key text of a project and
// version. Names are stored as given ("\" and "../" included).
class ResourceArchiveFixture {
 public:
  // The file's length and Base64 SHA-256, as the settings document states them.
  struct Written {
    std::int64_t Size = 0;
    std::string Hash;
  };

  // project id "." version "." constant.
  static std::string KeyText(std::string_view project_id, std::int64_t version, std::string_view constant);

  explicit ResourceArchiveFixture(std::string key_text) : key_text_(std::move(key_text)) {}

  // An empty `plain` is stored empty, as the publishing side does.
  ResourceArchiveFixture& Add(std::string name, crypto::Bytes plain);
  ResourceArchiveFixture& AddText(std::string name, std::string_view plain);
  ResourceArchiveFixture& AddDirectory(std::string name);
  // Enciphered, then cut short of a whole block: it no longer deciphers.
  ResourceArchiveFixture& AddDamaged(std::string name, crypto::Bytes plain);
  // Stored as given, not enciphered.
  ResourceArchiveFixture& AddRaw(std::string name, crypto::Bytes stored);

  crypto::Bytes Finish() const;
  Written WriteTo(const std::filesystem::path& file) const;

  static Written Describe(crypto::ByteView file_bytes);

 private:
  crypto::Bytes Encipher(std::string_view name, const crypto::Bytes& plain) const;

  std::string key_text_;
  std::vector<std::pair<std::string, crypto::Bytes>> entries_;
};

}  // namespace bc::testsupport
