/*
 * Checks how archive entries are deciphered with a key text joined from the project, the version
 * and a configured constant. The tests encipher known bytes with KeyTextAes and pass them to a
 * decrypter from GetFileDecrypter, first with the right parts and then with wrong ones, and also
 * with damaged or empty entries. The constant is a shared setting read when a decrypter is made,
 * so the fixture sets it before each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "backend/services/resource/encryption.h"
#include "platform/core/errors.h"
#include "platform/crypto/crypto_error.h"
#include "platform/crypto/key_text_aes.h"

namespace bc::backend {
namespace {

using crypto::Bytes;

constexpr std::string_view kConstant = "test-key-constant-0022";
constexpr std::string_view kProject = "bc-test-project";

Bytes Plain() {
  Bytes plain(100);
  // Gives 3, 10, 17 and so on, wrapping at 256. The length of 100 is no multiple of the 16-byte
  // block, so the last block holds 4 data bytes and 12 of padding.
  for (std::size_t i = 0; i < plain.size(); ++i) plain[i] = static_cast<std::uint8_t>(i * 7 + 3);
  return plain;
}

Bytes Enciphered(std::string_view key_text, const Bytes& plain = Plain()) {
  // The fixed IV makes the entry the same on every run. The decrypter is never given it and has to
  // take it from the entry.
  return crypto::KeyTextAes::Encrypt(plain, key_text, Bytes(16, 0x5A));
}

class ResourceKeys : public testing::Test {
 protected:
  void SetUp() override { ResourceKeySettings::SetConstant(std::string(kConstant)); }
};

TEST_F(ResourceKeys, OnlyTheArchivesProjectAndVersionGiveThePlainBytes) {
  // How the publishing side keys version 7 of any category of the project.
  const Bytes entry = Enciphered("bc-test-project.7.test-key-constant-0022");
  // The second row changes only the file name and still gives the plain bytes, so the name has no
  // part in the key. The version counts as a whole number in the text: 70 and -7 give other keys
  // than 7.
  const struct {
    const char* label;
    std::string_view project;
    std::int64_t version;
    std::string_view file_name;
    bool plain;
  } cases[] = {
      {"same archive", kProject, 7, "Resources/encrypt/Tables/7.zip", true},
      {"another category, same version", kProject, 7, "Resources/encrypt/Sounds/7.zip", true},
      {"another version", kProject, 8, "Resources/encrypt/Tables/8.zip", false},
      {"a version sharing the digit", kProject, 70, "Resources/encrypt/Tables/70.zip", false},
      {"a negative version", kProject, -7, "Resources/encrypt/Tables/-7.zip", false},
      {"another project", "bc-other-project", 7, "Resources/encrypt/Tables/7.zip", false},
      {"a project id cut short", "bc-test-projec", 7, "Resources/encrypt/Tables/7.zip", false},
  };
  int padding_errors = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const auto decrypt = Encryption::GetFileDecrypter(c.project, c.version, c.file_name);
    if (c.plain) {
      EXPECT_EQ(decrypt(entry), Plain());
      continue;
    }
    try {
      // A wrong key can produce valid padding by chance, so other bytes are accepted as well as
      // the exception, which is counted.
      EXPECT_NE(decrypt(entry), Plain());
    } catch (const crypto::CryptographicException&) {
      ++padding_errors;
    }
  }
  // A wrong key nearly always shows as bad padding rather than other bytes.
  EXPECT_GE(padding_errors, 3);
}

TEST_F(ResourceKeys, TheConstantIsASettingReadWhenTheDecrypterIsMade) {
  const Bytes entry = Enciphered("bc-test-project.3.test-key-constant-0022");
  const auto decrypt = Encryption::GetFileDecrypter(kProject, 3, "3.zip");
  ResourceKeySettings::SetConstant(std::string(ResourceKeySettings::kDefaultConstant));
  // The decrypter made before the change keeps the old constant. One made afterwards fails on the
  // same entry but opens an entry keyed with the new constant.
  EXPECT_EQ(decrypt(entry), Plain());
  EXPECT_THROW(Encryption::GetFileDecrypter(kProject, 3, "3.zip")(entry), crypto::CryptographicException);
  EXPECT_EQ(Encryption::GetFileDecrypter(kProject, 3, "3.zip")(
                Enciphered("bc-test-project.3." + std::string(ResourceKeySettings::kDefaultConstant))),
            Plain());
}

TEST_F(ResourceKeys, EveryEntryOfAnArchiveAndItsFailures) {
  const std::string key_text = "bc-test-project.5.test-key-constant-0022";
  const auto decrypt = Encryption::GetFileDecrypter(kProject, 5, "5.zip");
  // The sizes lie around the 16-byte block: below it, one short of it, exactly on it, where a full
  // block of padding is added, and many blocks long. One decrypter serves them all.
  for (const std::size_t size : {std::size_t{1}, std::size_t{15}, std::size_t{16}, std::size_t{4096}}) {
    const Bytes plain(size, static_cast<std::uint8_t>(size));
    EXPECT_EQ(decrypt(Enciphered(key_text, plain)), plain) << size;
  }
  try {
    // An empty entry is refused as a missing argument and not taken for an empty file.
    decrypt(Bytes{});
    ADD_FAILURE() << "an empty entry was deciphered";
  } catch (const core::ArgumentNullException& e) {
    EXPECT_THAT(e.what(), testing::HasSubstr("(Parameter 'source')"));
  }
  // 100 plain bytes make 128 enciphered ones: 16 for the IV and 112 for the padded data. Without
  // the last byte the data no longer fills whole blocks. The flipped bit below hits the block that
  // holds the padding.
  Bytes truncated = Enciphered(key_text);
  truncated.pop_back();
  Bytes flipped_last_block = Enciphered(key_text);
  flipped_last_block.back() ^= 0x01;
  const struct {
    const char* label;
    Bytes entry;
  } damaged[] = {{"shorter than the IV", Bytes(8, 1)},
                 {"the IV alone", Bytes(16, 1)},
                 {"truncated", truncated},
                 {"last block damaged", flipped_last_block}};
  for (const auto& c : damaged) EXPECT_THROW(decrypt(c.entry), crypto::CryptographicException) << c.label;
}

TEST_F(ResourceKeys, AKeyTextTooShortFailsEveryEntryAndAnEmptyEntryFailsFirstAsEmpty) {
  // "p.1." is shorter than a key text may be; the decrypter is still made,
  // and its entries fail one by one, every time.
  ResourceKeySettings::SetConstant("");
  const auto decrypt = Encryption::GetFileDecrypter("p", 1, "1.zip");
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      decrypt(Bytes(32, 1));
      ADD_FAILURE() << "a short key text deciphered an entry";
    } catch (const core::ArgumentNullException&) {
      // The null case is a kind of ArgumentException, so it has to be caught first or it would
      // pass as the expected error.
      ADD_FAILURE() << "a full entry was called empty";
    } catch (const core::ArgumentException& e) {
      EXPECT_THAT(e.what(), testing::HasSubstr("(Parameter 'length')")) << attempt;
    }
  }
  // Emptiness is checked ahead of the key text, so even this decrypter names the empty entry as
  // the cause.
  EXPECT_THROW(decrypt(Bytes{}), core::ArgumentNullException);
}

}  // namespace
}  // namespace bc::backend
