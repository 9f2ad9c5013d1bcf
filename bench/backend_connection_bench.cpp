// Costs of the backend connection against the least the same work needs, in
// the same run: the frame codec's encode and decode of an envelope (200 B as
// a text frame, 4 KB and 64 KB as binary frames) against direct Brotli
// quality 1, XXTEA and Base64 calls on the same bytes; and one call's round
// trip through the connector to the loopback fake backend (200 B text, 4 KB
// binary) against a plain TCP ping-pong of the same payload on 127.0.0.1.

#include <benchmark/benchmark.h>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <brotli/decode.h>
#include <brotli/encode.h>
#include <openssl/evp.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "auth/session/start_up.h"
#include "backend/core/connection/connector.h"
#include "backend/core/connection/login_option.h"
#include "backend/core/connection/nimbrel_callback.h"
#include "backend/core/crypto/frame_codec_settings.h"
#include "backend/core/crypto/frame_kind.h"
#include "backend/core/crypto/frame_messages.h"
#include "backend/core/crypto/tea_crypto.h"
#include "backend/core/protocol/rpc_envelopes.h"
#include "bench/ratio_report.h"
#include "platform/async/main_thread_context.h"
#include "platform/async/manual_clock.h"
#include "platform/core/json.h"
#include "testsupport/fake_backend_server.h"
#include "testsupport/recording_log_writer.h"
#include "testsupport/scripted_auth_token_provider.h"

namespace {

using namespace bc;
using backend::FrameKind;
namespace asio = boost::asio;
using tcp = asio::ip::tcp;

// The login option's default: envelopes from this length go binary.
constexpr std::int32_t kThreshold = 400;

const backend::RpcMethodInformation& Route() {
  static const backend::RpcMethodInformation route("IInventoryRpc", "GetResponse");
  return route;
}

// A request record shaped like a game's: `items` small item records, then a
// filler text of `filler` characters.
std::string Record(int items, std::size_t filler) {
  std::string record = R"({"items":[)";
  for (int i = 0; i < items; ++i) {
    if (i > 0) record += ',';
    record += R"({"id":)";
    record += std::to_string(1000 + i);
    record += R"(,"name":"item-)";
    record += std::to_string(i % 97);
    record += R"(","count":)";
    record += std::to_string((i * 7) % 13);
    record += '}';
  }
  record += R"(],"note":")";
  record.append(filler, 'x');
  record += "\"}";
  return record;
}

std::string EnvelopeJson(const std::string& record) {
  core::Json json = backend::NimWebSocketRpcRequest{Route(), record};
  return json.dump();
}

// The request record whose envelope is exactly `size` characters long, with
// an item for every 64 beyond the route and the record's frame: the filler needs no escaping, so the
// envelope grows with it one for one.
std::string RecordForEnvelopeOfSize(std::size_t size) {
  const int items = size > 160 ? static_cast<int>((size - 160) / 64) : 0;
  const std::size_t bare = EnvelopeJson(Record(items, 0)).size();
  if (bare > size) throw std::logic_error("bench: too many items for the envelope size");
  return Record(items, size - bare);
}

std::string EnvelopeOfSize(std::size_t size) { return EnvelopeJson(RecordForEnvelopeOfSize(size)); }

// --- the codec against direct calls

static_assert(std::endian::native == std::endian::little, "the direct cipher lays words out as the wire does");

// The least the frame format needs: the payload, padding, marker and pad
// length laid out once as words, XXTEA in place, and back.
class DirectCipher {
 public:
  DirectCipher()
      : key_(backend::FrameCodecSettings::Current().KeyWords()), marker_(backend::FrameCodecSettings::Current().marker) {}

  std::vector<std::uint32_t> Encipher(const std::uint8_t* payload, std::size_t n) const {
    const std::size_t pad = (8 - (n + 5) % 8) % 8;
    const std::size_t length = n + pad + 5;
    std::vector<std::uint32_t> words(length / 4);
    auto* bytes = reinterpret_cast<std::uint8_t*>(words.data());
    std::memcpy(bytes, payload, n);
    std::memcpy(bytes + n + pad, marker_.data(), marker_.size());
    bytes[length - 1] = static_cast<std::uint8_t>(pad);
    backend::TEACrypto::EncryptBlock(words, key_);
    return words;
  }

  // The payload's bytes inside `words` (deciphered in place): offset 0, the
  // returned length.
  std::size_t Decipher(std::vector<std::uint32_t>& words) const {
    backend::TEACrypto::DecryptBlock(words, key_);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(words.data());
    const std::size_t length = words.size() * 4;
    if (std::memcmp(bytes + length - 5, marker_.data(), marker_.size()) != 0) throw std::runtime_error("bench: marker");
    return length - 5 - bytes[length - 1];
  }

 private:
  backend::TeaKey key_;
  std::array<std::uint8_t, 4> marker_;
};

std::string DirectTextEncode(const DirectCipher& cipher, const std::string& json) {
  const auto words = cipher.Encipher(reinterpret_cast<const std::uint8_t*>(json.data()), json.size());
  const int length = static_cast<int>(words.size() * 4);
  std::string text(static_cast<std::size_t>(4 * ((length + 2) / 3)), '\0');
  EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), reinterpret_cast<const unsigned char*>(words.data()),
                  length);
  return text;
}

std::string DirectTextDecode(const DirectCipher& cipher, const std::string& text) {
  // A frame is a whole number of words, so Base64 decodes straight into them.
  const std::size_t padding = static_cast<std::size_t>(std::count(text.end() - 2, text.end(), '='));
  std::vector<std::uint32_t> words((text.size() / 4 * 3 - padding) / 4 + 1);
  EVP_DecodeBlock(reinterpret_cast<unsigned char*>(words.data()), reinterpret_cast<const unsigned char*>(text.data()),
                  static_cast<int>(text.size()));
  words.resize((text.size() / 4 * 3 - padding) / 4);
  const std::size_t n = cipher.Decipher(words);
  return std::string(reinterpret_cast<const char*>(words.data()), n);
}

struct BrotliEncoder {
  BrotliEncoder() : state(BrotliEncoderCreateInstance(nullptr, nullptr, nullptr)) {
    BrotliEncoderSetParameter(state, BROTLI_PARAM_QUALITY, 1);
  }
  ~BrotliEncoder() { BrotliEncoderDestroyInstance(state); }
  BrotliEncoder(const BrotliEncoder&) = delete;
  BrotliEncoder& operator=(const BrotliEncoder&) = delete;
  BrotliEncoderState* state;
};

struct BrotliDecoder {
  BrotliDecoder() : state(BrotliDecoderCreateInstance(nullptr, nullptr, nullptr)) {}
  ~BrotliDecoder() { BrotliDecoderDestroyInstance(state); }
  BrotliDecoder(const BrotliDecoder&) = delete;
  BrotliDecoder& operator=(const BrotliDecoder&) = delete;
  BrotliDecoderState* state;
};

// Quality 1, flushed and not finished, as the frames are.
std::vector<std::uint8_t> DirectBrotliFlushed(const std::string& json) {
  BrotliEncoder encoder;
  std::vector<std::uint8_t> out(BrotliEncoderMaxCompressedSize(json.size()));
  const auto* next_in = reinterpret_cast<const std::uint8_t*>(json.data());
  std::size_t avail_in = json.size();
  std::uint8_t* next_out = out.data();
  std::size_t avail_out = out.size();
  if (!BrotliEncoderCompressStream(encoder.state, BROTLI_OPERATION_FLUSH, &avail_in, &next_in, &avail_out, &next_out,
                                   nullptr) ||
      avail_in != 0 || BrotliEncoderHasMoreOutput(encoder.state)) {
    throw std::runtime_error("bench: brotli");
  }
  out.resize(out.size() - avail_out);
  return out;
}

// The output grows by doubling from four times the input.
std::string DirectBrotliDecode(const std::uint8_t* data, std::size_t size) {
  BrotliDecoder decoder;
  std::string out(size * 4, '\0');
  const std::uint8_t* next_in = data;
  std::size_t avail_in = size;
  std::size_t used = 0;
  for (;;) {
    auto* next_out = reinterpret_cast<std::uint8_t*>(out.data()) + used;
    std::size_t avail_out = out.size() - used;
    const auto result =
        BrotliDecoderDecompressStream(decoder.state, &avail_in, &next_in, &avail_out, &next_out, nullptr);
    used = out.size() - avail_out;
    // Out of input, the decoder may still hold output of what it read.
    if (result == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT || BrotliDecoderHasMoreOutput(decoder.state)) {
      out.resize(out.size() * 2);
      continue;
    }
    if (result == BROTLI_DECODER_RESULT_ERROR) throw std::runtime_error("bench: brotli decode");
    break;  // the flushed stream ends needing more input, with everything out
  }
  out.resize(used);
  return out;
}

std::vector<std::uint32_t> DirectBinaryEncode(const DirectCipher& cipher, const std::string& json) {
  const auto compressed = DirectBrotliFlushed(json);
  return cipher.Encipher(compressed.data(), compressed.size());
}

std::string DirectBinaryDecode(const DirectCipher& cipher, std::vector<std::uint32_t> words) {
  const std::size_t n = cipher.Decipher(words);
  return DirectBrotliDecode(reinterpret_cast<const std::uint8_t*>(words.data()), n);
}

crypto::Bytes BytesOf(const std::vector<std::uint32_t>& words) {
  const auto* first = reinterpret_cast<const std::uint8_t*>(words.data());
  return crypto::Bytes(first, first + words.size() * 4);
}

// The codec as the connection calls it: the frame chosen and encoded, then
// the received content decoded by its kind.
std::string CodecRoundTrip(const std::string& json) {
  const backend::OutgoingFrame frame = backend::EncodeFrame(json, kThreshold);
  if (frame.kind == FrameKind::Text) return *backend::DecodeTextFrame(frame.content);
  return backend::DecodeBinaryFrame(frame.content);
}

std::string DirectRoundTrip(const DirectCipher& cipher, const std::string& json, FrameKind kind) {
  if (kind == FrameKind::Text) return DirectTextDecode(cipher, DirectTextEncode(cipher, json));
  return DirectBinaryDecode(cipher, DirectBinaryEncode(cipher, json));
}

// Both sides must produce the wire's bytes and get the envelope back, or the
// comparison means nothing.
bool SameWork(const std::string& json, FrameKind kind) {
  const DirectCipher cipher;
  const backend::OutgoingFrame frame = backend::EncodeFrameAsync(json, kThreshold).Result();
  if (frame.kind != kind) return false;
  crypto::Bytes direct;
  if (kind == FrameKind::Text) {
    const std::string text = DirectTextEncode(cipher, json);
    direct.assign(text.begin(), text.end());
  } else {
    direct = BytesOf(DirectBinaryEncode(cipher, json));
  }
  return frame.content == direct && CodecRoundTrip(json) == json && DirectRoundTrip(cipher, json, kind) == json;
}

void Codec_Subject(benchmark::State& state, std::size_t size, FrameKind kind) {
  const std::string json = EnvelopeOfSize(size);
  if (!SameWork(json, kind)) return state.SkipWithError("the codec and the direct calls disagree");
  for (auto _ : state) benchmark::DoNotOptimize(CodecRoundTrip(json));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}

void Codec_Reference(benchmark::State& state, std::size_t size, FrameKind kind) {
  const std::string json = EnvelopeOfSize(size);
  const DirectCipher cipher;
  for (auto _ : state) benchmark::DoNotOptimize(DirectRoundTrip(cipher, json, kind));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}

// --- a call's round trip against plain TCP

// The least a round trip over loopback needs: the benchmark's thread writes
// the payload on a socket and reads it back; a peer on its own I/O thread
// reads each payload whole and writes it back.
class TcpEcho {
 public:
  explicit TcpEcho(std::size_t size) : echoed_(size) {
    tcp::acceptor acceptor(io_, tcp::endpoint(asio::ip::address_v4::loopback(), 0));
    client.connect(acceptor.local_endpoint());
    peer_ = acceptor.accept();
    client.set_option(tcp::no_delay(true));
    peer_.set_option(tcp::no_delay(true));
    EchoNext();
    thread_ = std::thread([this] { io_.run(); });
  }
  ~TcpEcho() {
    asio::post(io_, [this] { peer_.close(); });
    thread_.join();
  }
  TcpEcho(const TcpEcho&) = delete;
  TcpEcho& operator=(const TcpEcho&) = delete;

  // Sends `payload` and reads the echo into `into` (of the same size).
  void PingPong(const std::string& payload, std::string& into) {
    asio::write(client, asio::buffer(payload));
    asio::read(client, asio::buffer(into));
  }

 private:
  void EchoNext() {
    asio::async_read(peer_, asio::buffer(echoed_), [this](boost::system::error_code ec, std::size_t) {
      if (ec) return;
      asio::async_write(peer_, asio::buffer(echoed_), [this](boost::system::error_code written, std::size_t) {
        if (!written) EchoNext();
      });
    });
  }

  asio::io_context io_;
  asio::io_context client_io_;

 public:
  tcp::socket client{client_io_};

 private:
  tcp::socket peer_{io_};
  std::vector<char> echoed_;
  std::thread thread_;
};

void Request_Reference(benchmark::State& state, std::size_t size) {
  const std::string payload = EnvelopeOfSize(size);
  TcpEcho echo(payload.size());
  std::string answer(payload.size(), '\0');
  for (auto _ : state) {
    echo.PingPong(payload, answer);
    benchmark::DoNotOptimize(answer.data());
  }
  if (answer != payload) state.SkipWithError("the echo differs from the payload");
}

// Runs the main thread's queue until `task` completes, as a game's coroutine
// awaiting it there would: its continuation is posted to the main thread,
// which sleeps only until work is posted (the tests' pump sleeps a whole
// millisecond, longer than a round trip). False when the task does not
// complete within 10 s, so that a connection that stops answering fails the
// run instead of hanging it.
template <typename T>
bool CompletesOnMainThread(const async::Task<T>& task) {
  auto& main = async::MainThreadContext::Instance();
  task.OnCompleted([] {});
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!task.IsCompleted()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    if (main.WaitForWork(std::chrono::milliseconds(1))) main.Drain();
  }
  return true;
}

// A connector logged in to a loopback fake backend that answers the route
// with the request's own record. The clock stands still: no ping and no
// time-out comes between the calls.
class LoggedInConnector {
 public:
  static constexpr const char* kToken = "bench-id-token";

  LoggedInConnector() {
    fake_.AcceptToken(kToken);
    fake_.On(Route().ToString(), [](const std::optional<std::string>& request) { return request.value_or("{}"); });
    backend::LoginOption option;
    option.host = fake_.Host();
    option.country = "KR";
    const auto opened = connector.InitializeAsync(logger_, std::move(option));
    if (!CompletesOnMainThread(opened) || opened.Result() != backend::NimbrelErrorCode::Success) {
      throw std::runtime_error("bench: the connector did not open");
    }
    const auto login = connector.RequestLogin(
        backend::AccountContext("bench-account", kToken, "bench-uuid", "bench-session", true, 1767603600000));
    if (!CompletesOnMainThread(login) || login.Result().response.errorCode != 0) {
      throw std::runtime_error("bench: the login failed");
    }
  }
  // Ends the loops while the fake and the clock still exist.
  ~LoggedInConnector() { CompletesOnMainThread(connector.CloseAsync()); }
  LoggedInConnector(const LoggedInConnector&) = delete;
  LoggedInConnector& operator=(const LoggedInConnector&) = delete;

 private:
  async::ManualClock clock_;
  testsupport::FakeBackendServer fake_;
  std::shared_ptr<backend::ILogger> logger_ =
      testsupport::LoggerWritingTo(std::make_shared<testsupport::RecordingLogWriter>());

 public:
  // Never asked: nothing here reconnects.
  backend::Connector connector{std::make_shared<testsupport::ScriptedAuthTokenProvider>("bench-account"), clock_};
};

void Request_Subject(benchmark::State& state, std::size_t size) {
  const std::string record = RecordForEnvelopeOfSize(size);
  LoggedInConnector client;
  std::optional<std::string> answer;
  for (auto _ : state) {
    const auto call = client.connector.RequestJsonAsync(Route(), record);
    if (!CompletesOnMainThread(call)) return state.SkipWithError("the call got no answer within 10 s");
    answer = call.Result();
  }
  if (answer != record) state.SkipWithError("the answer is not the request's record");
}

BENCHMARK_CAPTURE(Codec_Subject, text200, 200, FrameKind::Text)->Name("Codec200BText/Subject");
BENCHMARK_CAPTURE(Codec_Reference, text200, 200, FrameKind::Text)->Name("Codec200BText/Reference");
BENCHMARK_CAPTURE(Codec_Subject, binary4k, 4096, FrameKind::Binary)->Name("Codec4KBBinary/Subject");
BENCHMARK_CAPTURE(Codec_Reference, binary4k, 4096, FrameKind::Binary)->Name("Codec4KBBinary/Reference");
BENCHMARK_CAPTURE(Codec_Subject, binary64k, 65536, FrameKind::Binary)->Name("Codec64KBBinary/Subject");
BENCHMARK_CAPTURE(Codec_Reference, binary64k, 65536, FrameKind::Binary)->Name("Codec64KBBinary/Reference");
BENCHMARK_CAPTURE(Request_Subject, text200, 200)->Name("Request200BText/Subject")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Request_Reference, text200, 200)->Name("Request200BText/Reference")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Request_Subject, binary4k, 4096)->Name("Request4KBBinary/Subject")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Request_Reference, binary4k, 4096)
    ->Name("Request4KBBinary/Reference")
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // The game's start-up: this thread is the main thread, and the app
  // session store that the login reads is published.
  bc::backend::NimbrelCallback::Init();
  bc::auth::StartAuthSessionStorage();
  return bc::bench::RunWithRatios(argc, argv, {},
                                  {{"Codec200BText", 1.5},
                                   {"Codec4KBBinary", 1.5},
                                   {"Codec64KBBinary", 1.5},
                                   {"Request200BText", 2},
                                   {"Request4KBBinary", 2}});
}
