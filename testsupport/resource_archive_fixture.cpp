/*
 * Builds an encrypted zip in memory and can write it to disk with its size and hash. Each adding
 * method turns its content into stored bytes at once and appends them to one ordered list; Finish
 * zips that list without changing it, so more entries can follow and it can be called again.
 */
#include "testsupport/resource_archive_fixture.h"

#include <fstream>
#include <stdexcept>

#include "platform/compress/zip_archive.h"
#include "platform/crypto/base64.h"
#include "platform/crypto/hash.h"
#include "platform/crypto/key_text_aes.h"

namespace bc::testsupport {

// For example, "demo", 12 and "k" give "demo.12.k".
std::string ResourceArchiveFixture::KeyText(std::string_view project_id, std::int64_t version,
                                            std::string_view constant) {
  return std::string(project_id) + "." + std::to_string(version) + "." + std::string(constant);
}

crypto::Bytes ResourceArchiveFixture::Encipher(std::string_view name, const crypto::Bytes& plain) const {
  // A fixed IV per name keeps fixtures byte-identical between runs.
  crypto::Bytes iv = crypto::Sha256(crypto::AsBytes(name));
  // SHA-256 gives 32 bytes, of which the first 16 serve as the IV, the size of one AES block.
  iv.resize(16);
  return crypto::KeyTextAes::Encrypt(plain, key_text_, iv);
}

ResourceArchiveFixture& ResourceArchiveFixture::Add(std::string name, crypto::Bytes plain) {
  // The name is needed for the IV, so enciphering comes before the name is moved into the list.
  crypto::Bytes stored = plain.empty() ? crypto::Bytes{} : Encipher(name, plain);
  entries_.emplace_back(std::move(name), std::move(stored));
  return *this;
}

ResourceArchiveFixture& ResourceArchiveFixture::AddText(std::string name, std::string_view plain) {
  return Add(std::move(name), crypto::Bytes(plain.begin(), plain.end()));
}

ResourceArchiveFixture& ResourceArchiveFixture::AddDirectory(std::string name) {
  // A trailing slash is what marks a zip entry as a directory: "maps" becomes "maps/", and "maps/"
  // stays as it is.
  if (name.empty() || name.back() != '/') name += '/';
  entries_.emplace_back(std::move(name), crypto::Bytes{});
  return *this;
}

ResourceArchiveFixture& ResourceArchiveFixture::AddDamaged(std::string name, crypto::Bytes plain) {
  // Add keeps empty content unenciphered, so there would be no ciphertext to cut.
  if (plain.empty()) throw std::logic_error("a damaged entry needs content");
  crypto::Bytes stored = Encipher(name, plain);
  // Ciphertext of 32 bytes becomes 27, no longer a multiple of the 16-byte block.
  stored.resize(stored.size() - 5);
  entries_.emplace_back(std::move(name), std::move(stored));
  return *this;
}

ResourceArchiveFixture& ResourceArchiveFixture::AddRaw(std::string name, crypto::Bytes stored) {
  entries_.emplace_back(std::move(name), std::move(stored));
  return *this;
}

crypto::Bytes ResourceArchiveFixture::Finish() const {
  compress::ZipWriter writer;
  for (const auto& [name, stored] : entries_) writer.Add(name, stored);
  return writer.Finish();
}

// The hash is Base64 of the raw 32-byte digest, not of its hex form, so it is 44 characters long.
ResourceArchiveFixture::Written ResourceArchiveFixture::Describe(crypto::ByteView file_bytes) {
  return {static_cast<std::int64_t>(file_bytes.size()), crypto::Base64Encode(crypto::Sha256(file_bytes))};
}

ResourceArchiveFixture::Written ResourceArchiveFixture::WriteTo(const std::filesystem::path& file) const {
  const crypto::Bytes bytes = Finish();
  // A bare file name has no parent, and there is then no directory to create.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so a write that fails only then still shows in the check below.
  out.close();
  if (!out) throw std::runtime_error("could not write " + file.string());
  return Describe(bytes);
}

}  // namespace bc::testsupport
