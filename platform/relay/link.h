#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/relay/disconnect_cause.h"

namespace bc::relay {

// Frames larger than this are refused before anything is allocated for them.
inline constexpr std::uint32_t kMaxFrameBytes = 256 * 1024;

// What a client's link reports: a whole frame from the server, or the end of
// the connection with why it ended.
struct LinkEvent {
  enum class Kind : std::uint8_t { Frame, Closed };
  Kind Type = Kind::Frame;
  std::vector<std::byte> Bytes;
  DisconnectCause Cause = DisconnectCause::None;
};

// The client's end of a connection to the relay server. Frames are whole
// messages, delivered in order. Main thread only; a link with an I/O thread
// only fills the queue that Poll drains.
class ClientLink {
 public:
  virtual ~ClientLink() = default;
  virtual void Send(std::vector<std::byte> frame) = 0;
  // The next event, or none; after a Closed event nothing more arrives.
  virtual std::optional<LinkEvent> Poll() = 0;
  // Ends the connection from this side; no Closed event follows.
  virtual void Close() = 0;
};

// The server's view of one connected client. Thread-safe.
class ServerConnection {
 public:
  virtual ~ServerConnection() = default;
  virtual void Send(std::vector<std::byte> frame) = 0;
  // Ends the connection; frames sent before are delivered first.
  virtual void Close() = 0;
};

// What a server does with its connections. Called from the link's thread
// (the caller's thread in process, the I/O thread over TCP).
class ServerLinkHandler {
 public:
  virtual ~ServerLinkHandler() = default;
  virtual void OnOpen(const std::shared_ptr<ServerConnection>& connection) = 0;
  virtual void OnFrame(const std::shared_ptr<ServerConnection>& connection, std::vector<std::byte> frame) = 0;
  // The client went away (closed, failed or sent a bad frame).
  virtual void OnClosed(const std::shared_ptr<ServerConnection>& connection) = 0;
};

}  // namespace bc::relay
