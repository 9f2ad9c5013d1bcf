/*
 * Turns one event into the bytes of its file and back. Encode runs JSON, gzip and AES-CBC in that
 * order and Decode undoes them in reverse; Serialize and Deserialize wrap the two as tasks and
 * never suspend midway. Both constructors end in the key and IV check, so a finished object holds
 * lengths the cipher accepts.
 */
#include "analytics/cache/game_event_data_serializer.h"

#include <utility>

#include "analytics/event_log_settings.h"
#include "platform/compress/zlib_codec.h"
#include "platform/core/errors.h"
#include "platform/core/json.h"
#include "platform/crypto/aes.h"
#include "support/log/package_loggers.h"

namespace bc::analytics {

using Log = support::EventLoggingVLog;

void GameEventDataSerializer::ValidateEncryptionConfig(const std::string& key, const std::string& iv) {
  // Lengths in bits of the UTF-8 bytes the cipher takes, so a text with
  // non-ASCII characters cannot slip through with the wrong key size.
  const std::size_t keyBits = key.size() * 8;
  // Sixteen characters, one of them two bytes long in UTF-8, make 17 * 8 = 136 bits and are
  // refused.
  if (keyBits != 128 && keyBits != 192 && keyBits != 256) {
    throw Log::Fatal(core::ArgumentException("Invalid key length. Key must be 128, 192, or 256 bits long."));
  }
  if (iv.size() * 8 != 128) throw Log::Fatal(core::ArgumentException("Invalid IV length. IV must be 128 bits long."));
}

GameEventDataSerializer::GameEventDataSerializer(std::string key, std::string iv)
    : key_(std::move(key)), iv_(std::move(iv)) {
  ValidateEncryptionConfig(key_, iv_);
}

GameEventDataSerializer::GameEventDataSerializer()
    : GameEventDataSerializer(EventLogSettings::Current().cacheKey, EventLogSettings::Current().cacheIv) {}

std::vector<std::uint8_t> GameEventDataSerializer::Encode(const GameEventLogData& data) const {
  const std::string json = ToJson(data).dump();
  // Compression has to come before encryption, since encrypted bytes have no repetition left to
  // compress.
  const auto compressed = compress::GzipCompress(crypto::AsBytes(json));
  return crypto::AesCbcEncrypt(crypto::AsBytes(key_), crypto::AsBytes(iv_), compressed);
}

GameEventLogData GameEventDataSerializer::Decode(const std::vector<std::uint8_t>& bytes) const {
  const auto compressed = crypto::AesCbcDecrypt(crypto::AsBytes(key_), crypto::AsBytes(iv_), bytes);
  const auto json = compress::GzipDecompress(compressed, kMaxInflatedBytes);
  core::Json parsed;
  try {
    parsed = core::ParseJson(crypto::AsText(json));
  } catch (const std::exception& e) {
    // This text travels through LoadEventLogAsync into a logged warning, so the parser's message
    // is filtered before it is passed on.
    throw core::FormatException("The event cache file is not valid JSON: " + core::WithoutQuotedInput(e.what()));
  }
  return GameEventLogDataFromJson(parsed);
}

// The coroutine keeps only a reference, so `data` must outlive the task; SaveEventLogAsync awaits
// it while holding the event.
async::Task<std::vector<std::uint8_t>> GameEventDataSerializer::Serialize(const GameEventLogData& data) {
  co_return Encode(data);
}

async::Task<GameEventLogData> GameEventDataSerializer::Deserialize(std::vector<std::uint8_t> bytes) {
  co_return Decode(bytes);
}

}  // namespace bc::analytics
