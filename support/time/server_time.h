#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/async/cancellation_token.h"
#include "platform/async/task.h"
#include "platform/core/date_time.h"
#include "platform/core/json.h"

namespace bc::support::time {

// The answer of one fetch.
struct ServerTimeDto {
  core::DateTime Datetime;
  bool IsServerTime = false;
  // {device UTC now, not server time}
  static ServerTimeDto CreateFailed();
};

// Members "datetime" (ISO 8601 in UTC) and "isServerTime"; a missing
// "isServerTime" reads as false, a bad "datetime" raises FormatException.
void from_json(const core::Json& json, ServerTimeDto& dto);

class IServerTimeProvider {
 public:
  virtual ~IServerTimeProvider() = default;
  virtual async::Task<ServerTimeDto> FetchServerTimeAsync(async::CancellationToken cancellationToken) = 0;
};

// Where server time comes from. The defaults stay on this machine; a real
// deployment sets its NTP host and time-service address.
struct ServerTimeSettings {
  std::string NtpHost = "127.0.0.1";
  std::uint16_t NtpPort = 123;
  std::string TimeServiceUrl = "http://127.0.0.1/velmora-servertime";
  std::chrono::seconds Timeout{5};
};

// 2024-01-01 00:00:00 UTC <= time < 2124-01-01 00:00:00 UTC, else
// InvalidOperationException "Invalid server time".
void ValidateDateTime(const core::DateTime& time);

// The 48-byte client request: all zero but byte 0 = 0x1B.
std::vector<std::uint8_t> NtpRequestPacket();

// The transmit time of an SNTP reply. Its seconds count from 1900 within a
// 2^32-second era; the era whose result lies nearest `device_utc` is taken.
// A reply under 48 bytes or a zero transmit time raises InvalidOperationException.
core::DateTime ReadNtpTransmitTime(const std::vector<std::uint8_t>& reply, const core::DateTime& device_utc);

// NTP over UDP first, then the HTTP time service. Never raises for network or
// data problems: a failed source gives ServerTimeDto::CreateFailed().
class ServerTimeProvider : public IServerTimeProvider {
 public:
  explicit ServerTimeProvider(ServerTimeSettings settings = {}) : settings_(std::move(settings)) {}
  async::Task<ServerTimeDto> FetchServerTimeAsync(async::CancellationToken cancellationToken) override;
  async::Task<ServerTimeDto> FetchTimeFromNtpAsync(async::CancellationToken cancellationToken);
  async::Task<ServerTimeDto> FetchTimeFromCloudFuncAsync(async::CancellationToken cancellationToken);
  const ServerTimeSettings& Settings() const { return settings_; }

 private:
  ServerTimeSettings settings_;
};

}  // namespace bc::support::time
