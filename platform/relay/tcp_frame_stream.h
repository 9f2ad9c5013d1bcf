#pragma once

#include <boost/asio/ip/tcp.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/relay/tcp_frame_reader.h"

namespace bc::relay {

// One connected socket carrying length-prefixed frames, both ways. Used
// only on the thread that runs its io_context; what it reports is never
// raised inside the call that caused it.
class TcpFrameStream : public std::enable_shared_from_this<TcpFrameStream> {
 public:
  enum class End : std::uint8_t {
    PeerClosed,  // the peer closed between frames
    Truncated,   // the peer closed inside a frame
    Oversize,    // the peer announced a frame above the cap
    Error,       // the socket failed
    Local,       // this side closed it
  };
  struct Handlers {
    // Every frame in order; an empty one is a keep-alive.
    std::function<void(std::vector<std::byte>)> OnFrame;
    // Once, when the stream is over.
    std::function<void(End)> OnEnd;
  };

  TcpFrameStream(boost::asio::ip::tcp::socket socket, Handlers handlers);

  void Start();
  // Queues a frame (empty: a keep-alive); frames leave in order.
  void Write(std::vector<std::byte> frame);
  // Sends what is queued, then ends the stream.
  void CloseAfterWrites();
  void CloseNow();

 private:
  void Read();
  void WriteQueued();
  void Finish(End end);

  boost::asio::ip::tcp::socket socket_;
  Handlers handlers_;
  TcpFrameReader reader_;
  std::array<std::byte, 64 * 1024> readBuffer_;
  std::vector<std::vector<std::byte>> received_;
  std::vector<std::vector<std::byte>> queued_;
  std::vector<std::vector<std::byte>> writing_;
  std::vector<std::array<std::byte, 4>> lengths_;
  std::vector<boost::asio::const_buffer> buffers_;
  bool writeInFlight_ = false;
  bool closing_ = false;
  bool ended_ = false;
};

}  // namespace bc::relay
