/*
 * Obtains the current UTC time from an NTP server, or from an HTTP time service when that fails.
 * FetchServerTimeAsync tries the two in that order, and each source checks its answer against a
 * plausible date range before returning it. Failures thrown as std::exception inside a source are
 * logged and turned into a result holding the device clock with IsServerTime false. Callers must
 * therefore look at that flag rather than expect an exception.
 */
#include "support/time/server_time.h"

#include <boost/asio/ip/udp.hpp>

#include "platform/async/task_completion_source.h"
#include "platform/core/device_clock.h"
#include "platform/core/errors.h"
#include "platform/engine/web_request.h"
#include "platform/net/io_thread.h"
#include "platform/net/udp_exchange.h"
#include "support/log/package_loggers.h"

namespace bc::support::time {
namespace {

constexpr std::size_t kNtpPacketSize = 48;
// The seconds field of an NTP timestamp has 32 bits, so it wraps to zero after this many seconds,
// first in February 2036.
constexpr std::int64_t kNtpEraSeconds = std::int64_t{1} << 32;

void Verbose(std::string_view message) { VelmoraTimeLog::Verbose(message); }

const core::DateTime& NtpEpoch() {
  static const core::DateTime epoch = core::DateTime::Create(1900, 1, 1, 0, 0, 0, 0, core::DateTimeKind::Utc);
  return epoch;
}

// Each byte is widened before its shift, since a plain byte would be promoted to signed int and a
// high top byte would reach the sign bit. The caller must make sure that at + 3 is within the
// buffer.
std::uint32_t ReadBigEndian32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return static_cast<std::uint32_t>(bytes[at]) << 24 | static_cast<std::uint32_t>(bytes[at + 1]) << 16 |
         static_cast<std::uint32_t>(bytes[at + 2]) << 8 | static_cast<std::uint32_t>(bytes[at + 3]);
}

// Completes with the network operation's result; a canceled token cancels it.
template <typename Result, typename Start>
async::Task<Result> RunNetOperation(Start start, async::CancellationToken token) {
  async::TaskCompletionSource<Result> done;
  std::shared_ptr<net::NetCall> call = start([done](Result result) { done.TrySetResult(std::move(result)); });
  auto registration = token.Register([call] { call->Cancel(); });
  Result result = co_await done.GetTask();
  // Once the result is in, the token no longer needs to reach this call.
  registration.Dispose();
  co_return result;
}

// Timeout and cancellation raise the same exception and drop the error text; other failures carry
// it in an IOException.
void ThrowIfFailed(net::NetOutcome outcome, const std::string& error) {
  if (outcome == net::NetOutcome::Success) return;
  if (outcome == net::NetOutcome::Cancelled || outcome == net::NetOutcome::TimedOut) {
    throw core::OperationCanceledException("The operation was canceled.");
  }
  throw core::IOException(error);
}

}  // namespace

ServerTimeDto ServerTimeDto::CreateFailed() { return {core::DeviceClock::UtcNow(), false}; }

void from_json(const core::Json& json, ServerTimeDto& dto) {
  if (!json.is_object()) throw core::FormatException("The time service answered no JSON object.");
  std::string text;
  core::ReadField(json, "datetime", text);
  auto parsed = core::DateTime::ParseIso8601Utc(text);
  if (!parsed) throw core::FormatException("The time service answered no valid \"datetime\".");
  dto.Datetime = *parsed;
  // Reset before reading, so an answer without the field cannot leave an earlier true in dto.
  dto.IsServerTime = false;
  core::ReadField(json, "isServerTime", dto.IsServerTime);
}

// The range is half open: the first instant of 2024 passes, the first instant of 2124 is refused.
void ValidateDateTime(const core::DateTime& time) {
  static const core::DateTime first = core::DateTime::Create(2024, 1, 1, 0, 0, 0, 0, core::DateTimeKind::Utc);
  static const core::DateTime end = core::DateTime::Create(2124, 1, 1, 0, 0, 0, 0, core::DateTimeKind::Utc);
  if (time < first || time >= end) throw core::InvalidOperationException("Invalid server time");
}

std::vector<std::uint8_t> NtpRequestPacket() {
  std::vector<std::uint8_t> packet(kNtpPacketSize, 0);
  packet[0] = 0x1B;
  return packet;
}

// Reads the transmit timestamp, 32 bits of whole seconds since 1900 followed by 32 bits of binary
// fraction. The device clock serves only to pick the era, so it may be wrong by decades without
// shifting the result.
core::DateTime ReadNtpTransmitTime(const std::vector<std::uint8_t>& reply, const core::DateTime& device_utc) {
  if (reply.size() < kNtpPacketSize) {
    throw core::InvalidOperationException("The NTP reply is shorter than 48 bytes.");
  }
  const std::uint64_t seconds = ReadBigEndian32(reply, 40);
  const std::uint64_t fraction = ReadBigEndian32(reply, 44);
  // A server that does not know the time sends zero, which must be discarded.
  if (seconds == 0 && fraction == 0) throw core::InvalidOperationException("The NTP reply carries no transmit time.");
  // Seconds 1 with fraction 2^31 gives 1000 + 500 = 1500 ms. Both products fit in 64 bits, and the
  // shift drops any part below a millisecond.
  const std::uint64_t ms = seconds * 1000 + ((fraction * 1000) >> 32);
  const core::DateTime era0 = NtpEpoch() + core::TimeSpan::FromMilliseconds(static_cast<std::int64_t>(ms));
  const core::DateTime era1 = era0 + core::TimeSpan::FromSeconds(kNtpEraSeconds);
  // The smaller time is subtracted from the larger, so both distances are non-negative and can be
  // compared. A raw value of 10 s means 1900 in the first era and 2036 in the next; a device clock
  // in 2036 selects the latter. On a tie the first era wins.
  const core::TimeSpan distance0 = era0 < device_utc ? device_utc - era0 : era0 - device_utc;
  const core::TimeSpan distance1 = era1 < device_utc ? device_utc - era1 : era1 - device_utc;
  return distance1 < distance0 ? era1 : era0;
}

async::Task<ServerTimeDto> ServerTimeProvider::FetchServerTimeAsync(async::CancellationToken cancellationToken) {
  ServerTimeDto ntp = co_await FetchTimeFromNtpAsync(cancellationToken);
  // A false flag is the only sign that NTP failed, and it is what leads on to the HTTP service.
  if (ntp.IsServerTime) co_return ntp;
  co_return co_await FetchTimeFromCloudFuncAsync(cancellationToken);
}

async::Task<ServerTimeDto> ServerTimeProvider::FetchTimeFromNtpAsync(async::CancellationToken cancellationToken) {
  std::string failure;
  try {
    auto& io = net::IoThread::Shared().Context();
    const auto resolved = co_await RunNetOperation<net::ResolveResult>(
        [&](auto done) { return net::ResolveHost(io, settings_.NtpHost, std::move(done)); }, cancellationToken);
    ThrowIfFailed(resolved.outcome, resolved.error);
    // A lookup can succeed with no addresses, and front() on an empty list would be undefined.
    if (resolved.addresses.empty()) throw core::InvalidOperationException("No NTP server found.");
    const boost::asio::ip::udp::endpoint endpoint(resolved.addresses.front(), settings_.NtpPort);

    Verbose("Fetching time from NTP...");
    const auto exchanged = co_await RunNetOperation<net::DatagramResult>(
        [&](auto done) {
          return net::ExchangeDatagram(io, endpoint, NtpRequestPacket(), settings_.Timeout, kNtpPacketSize * 2,
                                       std::move(done));
        },
        cancellationToken);
    ThrowIfFailed(exchanged.outcome, exchanged.error);
    // The outcome is checked first, because the reply is only worth parsing after a successful
    // exchange.
    const core::DateTime time = ReadNtpTransmitTime(exchanged.reply, core::DeviceClock::UtcNow());
    ValidateDateTime(time);
    Verbose("Fetched time from NTP");
    co_return ServerTimeDto{time, true};
  } catch (const std::exception& e) {
    failure = e.what();
  }
  Verbose("Failed to fetch time from NTP, " + failure);
  co_return ServerTimeDto::CreateFailed();
}

async::Task<ServerTimeDto> ServerTimeProvider::FetchTimeFromCloudFuncAsync(
    async::CancellationToken cancellationToken) {
  std::string failure;
  try {
    Verbose("Fetching time from CloudFunction...");
    engine::WebRequest request(settings_.TimeServiceUrl, "GET");
    request.SetTimeout(static_cast<int>(settings_.Timeout.count()));
    co_await request.SendWebRequest(cancellationToken);
    // Only 2xx answers are parsed; any other status takes the failure path below.
    if (request.ResponseCode() < 200 || request.ResponseCode() > 299) {
      throw core::InvalidOperationException("Failed to get server time from HTTP server");
    }
    const std::string body = request.DownloadedData();
    Verbose("Fetched time from CloudFunction");
    // The conversion runs from_json above, so a malformed answer throws here and ends as a failed
    // result. IsServerTime keeps what the service said, unlike the NTP path, which sets it to true
    // itself.
    ServerTimeDto dto = core::ParseJson(body).get<ServerTimeDto>();
    ValidateDateTime(dto.Datetime);
    co_return dto;
  } catch (const std::exception& e) {
    failure = e.what();
  }
  Verbose("Failed to fetch time from CloudFunction, " + failure);
  co_return ServerTimeDto::CreateFailed();
}

}  // namespace bc::support::time
