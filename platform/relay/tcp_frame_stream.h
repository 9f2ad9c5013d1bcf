#pragma once

#include <boost/asio/ip/tcp.hpp>

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/relay/tcp_frame_reader.h"

namespace bc::relay {

// One connected socket carrying length-prefixed frames, both ways. Reading
// and the end run on the thread of the socket's io_context; what the stream
// reports is never raised inside the call that caused it. Writes may come
// from any thread: a frame goes out at once from the caller's thread when
// the socket takes it, so a send costs no hand-over to the I/O thread.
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

  // I/O thread.
  void Start();
  void CloseNow();

  // Bytes a stream holds for a peer that reads too slowly; a write past it
  // ends the stream (as a local close).
  static constexpr std::size_t kMaxQueuedBytes = 16 * 1024 * 1024;

  // Any thread. Frames (empty: a keep-alive) leave in the order written.
  void Write(std::vector<std::byte> frame);
  // Sends what is queued, then ends the stream.
  void CloseAfterWrites();

 private:
  struct Outgoing {
    std::array<std::byte, 4> Length;
    std::vector<std::byte> Payload;
  };

  void Read();
  void FlushLocked();
  void ConsumeLocked(std::size_t sent);
  void Finish(End end);

  boost::asio::ip::tcp::socket socket_;
  Handlers handlers_;

  // I/O thread only.
  TcpFrameReader reader_;
  std::array<std::byte, 64 * 1024> readBuffer_;
  std::vector<std::vector<std::byte>> received_;
  bool ended_ = false;

  std::atomic<bool> closing_{false};  // CloseAfterWrites or CloseNow was called

  // The write side, shared by the writing threads and the I/O thread; the
  // socket is closed under it, so no write can meet a closed socket.
  std::mutex writeMutex_;
  std::deque<Outgoing> outgoing_;
  std::size_t sentOfFront_ = 0;  // bytes of outgoing_.front() already written
  std::size_t queuedBytes_ = 0;  // of outgoing_, length prefixes included
  std::vector<boost::asio::const_buffer> buffers_;
  bool awaitingWritable_ = false;  // the socket was full; the I/O thread waits for room
  bool writeClosed_ = false;
};

}  // namespace bc::relay
