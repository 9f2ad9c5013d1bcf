#include "backend/core/connection/incoming_message.h"

#include <limits>
#include <string_view>
#include <utility>

#include "backend/core/crypto/frame_messages.h"
#include "backend/core/protocol/record_json.h"
#include "platform/compress/compress_error.h"
#include "platform/core/errors.h"

namespace bc::backend {

namespace {

constexpr std::size_t kReceiveBufferBytes = 4096;

// Stands for a "type" that is missing, not an integer or outside int32: the
// lenient record read would take such an envelope for an answer.
constexpr auto kTypeNamingNoMember = static_cast<NimWebSocketResponseType>(std::numeric_limits<std::int32_t>::min());

crypto::ByteView View(const std::vector<std::byte>& bytes) {
  return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
}

// The failure is named, never the content: a message may carry tokens.
[[noreturn]] void ThrowUndecodable(std::string_view what_failed, const std::exception& error) {
  std::string message(what_failed);
  message += ": ";
  message += error.what();
  throw UndecodableMessageException(message);
}

NimWebSocketResponseType StrictType(const core::Json& envelope) {
  const auto it = envelope.find("type");
  NimWebSocketResponseType type = kTypeNamingNoMember;
  if (it == envelope.end() || !TryConvertIntegral<std::int32_t>(*it, type)) return kTypeNamingNoMember;
  return type;
}

NimWebSocketRpcResponse ParseEnvelope(std::string_view text) {
  const auto json = TryParseJson(text);
  if (!json || !json->is_object()) throw UndecodableMessageException("The message's text is no JSON object.");
  NimWebSocketRpcResponse envelope;
  from_json(*json, envelope);
  envelope.type = StrictType(*json);
  return envelope;
}

std::string DecodeText(crypto::ByteView content) {
  std::optional<std::string> text;
  try {
    text = DecodeTextFrame(content);
  } catch (const core::FormatException& error) {
    ThrowUndecodable("A text message does not decipher", error);
  }
  if (!text) throw UndecodableMessageException("A text message is empty.");
  return std::move(*text);
}

}  // namespace

MessageReader::MessageReader() : buffer_(kReceiveBufferBytes) { assembly_.reserve(kReceiveBufferBytes); }

async::Task<IncomingMessage> MessageReader::ReceiveAsync(net::WebSocketClient& socket,
                                                         async::CancellationToken token) {
  assembly_.clear();
  net::WebSocketReceiveResult part;
  do {
    part = co_await socket.ReceiveAsync(buffer_, token);
    if (part.type == net::WebSocketMessageType::Close) {
      IncomingMessage close;
      close.is_close = true;
      close.close_status = part.close_status;
      close.close_description = std::move(part.close_description);
      co_return close;
    }
    assembly_.insert(assembly_.end(), buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(part.count));
  } while (!part.end_of_message);

  std::string text;
  if (part.type == net::WebSocketMessageType::Text) {
    text = DecodeText(View(assembly_));
  } else {
    try {
      text = DecodeBinaryFrame(View(assembly_));
    } catch (const core::FormatException& error) {
      ThrowUndecodable("A binary message does not decipher", error);
    } catch (const compress::CompressionException& error) {
      ThrowUndecodable("A binary message does not decompress", error);
    }
  }
  IncomingMessage message;
  message.envelope = ParseEnvelope(text);
  co_return message;
}

}  // namespace bc::backend
