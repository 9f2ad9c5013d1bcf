#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analytics/game_event.h"
#include "platform/async/task.h"

namespace bc::analytics {

// The file format of one stored event.
class IGameEventDataSerializable {
 public:
  virtual ~IGameEventDataSerializable() = default;
  virtual async::Task<std::vector<std::uint8_t>> Serialize(const GameEventLogData& data) = 0;
  virtual async::Task<GameEventLogData> Deserialize(std::vector<std::uint8_t> bytes) = 0;
};

// Compact JSON of the event, gzip-compressed, then AES-CBC with PKCS#7
// padding under one key and IV for every file. The IV is fixed on purpose:
// files written by earlier runs must stay readable.
class GameEventDataSerializer final : public IGameEventDataSerializable {
 public:
  // Decoding never inflates beyond this, so a damaged or hostile file cannot
  // exhaust memory.
  static constexpr std::size_t kMaxInflatedBytes = 4 * 1024 * 1024;

  // `key` of 16, 24 or 32 bytes and `iv` of 16 bytes (UTF-8); else an
  // argument error, logged at fatal level. Neither value is ever logged.
  GameEventDataSerializer(std::string key, std::string iv);
  // The key and IV of EventLogSettings::Current().
  GameEventDataSerializer();

  async::Task<std::vector<std::uint8_t>> Serialize(const GameEventLogData& data) override;
  // Raises CryptographicException, CompressionException or FormatException
  // for a file that is not a readable event.
  async::Task<GameEventLogData> Deserialize(std::vector<std::uint8_t> bytes) override;

  std::vector<std::uint8_t> Encode(const GameEventLogData& data) const;
  GameEventLogData Decode(const std::vector<std::uint8_t>& bytes) const;

  static void ValidateEncryptionConfig(const std::string& key, const std::string& iv);

 private:
  std::string key_;
  std::string iv_;
};

}  // namespace bc::analytics
