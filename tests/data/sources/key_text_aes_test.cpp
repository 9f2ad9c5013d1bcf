/*
 * Holds KeyTextAes to the results of AesCryptoService under version 1. The derived key is first
 * compared with a pinned hex fixture, then both sides encrypt and decrypt the same inputs, and
 * finally both are given the same bad inputs and must raise the same error text. A few messages
 * are also spelled out, so the two cannot drift together unnoticed.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "data/sources/aes_crypto_service.h"
#include "data/sources/data_loader_factory.h"
#include "data/sources/table_key.h"
#include "platform/core/format.h"
#include "platform/crypto/key_text_aes.h"
#include "tests/data/fixture_tables.h"

namespace bc::data::test {
namespace {

using crypto::KeyTextAes;

// What an attempt raised, by type and message; empty when it succeeded.
template <typename F>
std::string Failure(F&& attempt) {
  // Only core::Exception is turned into text; anything else leaves the helper and fails the test.
  try {
    attempt();
    return {};
  } catch (const core::Exception& e) {
    return std::string(e.TypeName()) + ": " + e.what();
  }
}

TEST(KeyTextAes, GivesTheTableServicesV2BytesAndErrors) {
  DataLoaderFactory::SetEncryptVersion(1);
  std::ifstream pinned(FixtureDir() / "enciphered/v2_key.hex");
  std::string pinned_hex;
  std::getline(pinned, pinned_hex);
  std::string derived_hex;
  for (auto b : KeyTextAes::DeriveKey(GetKey("bc-test-project", "tables.zip"))) derived_hex += core::Format("{0:02x}", b);
  EXPECT_EQ(derived_hex, pinned_hex);

  const Bytes iv(16, 0x33);
  for (const std::string key : {"bc-test-project.7.test-key-constant-0022", "프로젝트.12.abcdefghijklmnopqrstuv"}) {
    SCOPED_TRACE(key);
    const Bytes key_bytes = AesCryptoService::KeyBytes(key, AesCryptoService::Version::V2);
    EXPECT_EQ(KeyTextAes::DeriveKey(key), key_bytes);
    // Covers an empty text, exactly one 16-byte block, and 100 bytes, which is six blocks and four
    // bytes over.
    for (const std::size_t size : {std::size_t{0}, std::size_t{16}, std::size_t{100}}) {
      const Bytes plain(size, static_cast<std::uint8_t>(size + 1));
      const Bytes entry = AesCryptoService::Encrypt(plain, key_bytes, iv);
      EXPECT_EQ(KeyTextAes::Encrypt(plain, key, iv), entry);
      EXPECT_EQ(AesCryptoService::NonAllocDecryptBytes(entry, key, 1), plain);
      EXPECT_EQ(KeyTextAes::Decrypt(entry, key), plain);
    }
  }

  const std::string key = "bc-test-project.7.test-key-constant-0022";
  Bytes truncated = KeyTextAes::Encrypt(Bytes(40, 1), key, iv);
  truncated.pop_back();
  const struct {
    const char* label;
    Bytes entry;
    std::string key;
  } failures[] = {
      {"empty", {}, key},
      {"shorter than the IV", Bytes(8, 1), key},
      {"truncated", truncated, key},
      {"another key", KeyTextAes::Encrypt(Bytes(40, 1), key + "x", iv), key},
      {"key text too short", Bytes(32, 1), "short77"},
  };
  for (const auto& c : failures) {
    SCOPED_TRACE(c.label);
    const std::string service = Failure([&] { AesCryptoService::NonAllocDecryptBytes(c.entry, c.key, 1); });
    // Without this check two successes would compare equal, as both give empty text.
    EXPECT_FALSE(service.empty());
    EXPECT_EQ(Failure([&] { KeyTextAes::Decrypt(c.entry, c.key); }), service);
  }
  EXPECT_EQ(Failure([&] { AesCryptoService::NonAllocDecryptBytes({}, key, 1); }),
            "ArgumentNullException: 복호화할 내용물이 존재하지 않거나 비어있습니다. (Parameter 'source')");
  // The entry is truncated as well, yet the unknown version 2 is what gets reported.
  EXPECT_EQ(Failure([&] { AesCryptoService::NonAllocDecryptBytes(truncated, key, 2); }),
            "NotImplementedException: The method or operation is not implemented.");
}

}  // namespace
}  // namespace bc::data::test
