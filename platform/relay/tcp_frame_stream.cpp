#include "platform/relay/tcp_frame_stream.h"

#include <boost/asio/error.hpp>
#include <boost/asio/post.hpp>

namespace bc::relay {

namespace asio = boost::asio;

namespace {
// Frames gathered into one send call at most.
constexpr std::size_t kFramesPerSend = 32;
constexpr std::size_t kFrameLengthBytes = 4;
}  // namespace

TcpFrameStream::TcpFrameStream(asio::ip::tcp::socket socket, Handlers handlers)
    : socket_(std::move(socket)), handlers_(std::move(handlers)) {
  // Non-blocking before the socket is shared, so that a send from another
  // thread never waits and the socket's mode never changes under it.
  boost::system::error_code ignored;
  socket_.non_blocking(true, ignored);
}

void TcpFrameStream::Start() { Read(); }

void TcpFrameStream::Read() {
  socket_.async_read_some(asio::buffer(readBuffer_), [self = shared_from_this()](boost::system::error_code ec,
                                                                                std::size_t count) {
    if (self->ended_) return;
    if (ec) {
      if (self->closing_) return self->Finish(End::Local);
      if (ec == asio::error::eof) return self->Finish(self->reader_.MidFrame() ? End::Truncated : End::PeerClosed);
      return self->Finish(End::Error);
    }
    self->received_.clear();
    const auto result = self->reader_.Feed(std::span(self->readBuffer_.data(), count), self->received_);
    for (auto& frame : self->received_) {
      if (self->ended_) return;
      if (!self->closing_) self->handlers_.OnFrame(std::move(frame));  // closing: only the end still matters
    }
    if (self->ended_) return;
    if (result == TcpFrameReader::Result::Oversize) return self->Finish(End::Oversize);
    self->Read();
  });
}

void TcpFrameStream::Write(std::vector<std::byte> frame) {
  std::lock_guard lock(writeMutex_);
  if (writeClosed_ || closing_) return;
  const std::size_t whole = kFrameLengthBytes + frame.size();
  if (queuedBytes_ + whole > kMaxQueuedBytes) {
    // A peer that stops reading must not make this side hold without end.
    writeClosed_ = true;
    outgoing_.clear();
    queuedBytes_ = 0;
    asio::post(socket_.get_executor(), [self = shared_from_this()] { self->CloseNow(); });
    return;
  }
  queuedBytes_ += whole;
  const auto length = EncodeFrameLength(static_cast<std::uint32_t>(frame.size()));
  outgoing_.push_back(Outgoing{length, std::move(frame)});
  if (!awaitingWritable_) FlushLocked();
}

void TcpFrameStream::CloseAfterWrites() {
  std::lock_guard lock(writeMutex_);
  if (writeClosed_ || closing_.exchange(true)) return;
  if (!awaitingWritable_) FlushLocked();
}

// Writes as much of the queue as the socket takes now. When it is full the
// I/O thread waits for room and goes on from there; once the queue is empty
// after a close was asked for, the peer is told the stream ends.
void TcpFrameStream::FlushLocked() {
  while (!outgoing_.empty()) {
    buffers_.clear();
    std::size_t skip = sentOfFront_;
    for (std::size_t i = 0; i < outgoing_.size() && i < kFramesPerSend; ++i) {
      const Outgoing& frame = outgoing_[i];
      if (skip < frame.Length.size()) buffers_.push_back(asio::buffer(frame.Length) + skip);
      const std::size_t payloadSkip = skip > frame.Length.size() ? skip - frame.Length.size() : 0;
      if (payloadSkip < frame.Payload.size()) buffers_.push_back(asio::buffer(frame.Payload) + payloadSkip);
      skip = 0;
    }
    boost::system::error_code ec;
    const std::size_t sent = socket_.send(buffers_, 0, ec);
    if (ec == asio::error::would_block || ec == asio::error::try_again) {
      awaitingWritable_ = true;
      asio::post(socket_.get_executor(), [self = shared_from_this()] {
        self->socket_.async_wait(asio::socket_base::wait_write, [self](boost::system::error_code waitError) {
          std::lock_guard lock(self->writeMutex_);
          self->awaitingWritable_ = false;
          if (!waitError && !self->writeClosed_) self->FlushLocked();
        });
      });
      return;
    }
    if (ec) {
      // The read side sees the same failure and ends the stream.
      outgoing_.clear();
      queuedBytes_ = 0;
      return;
    }
    ConsumeLocked(sent);
  }
  if (closing_) {
    boost::system::error_code ignored;
    socket_.shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
  }
}

void TcpFrameStream::ConsumeLocked(std::size_t sent) {
  sentOfFront_ += sent;
  while (!outgoing_.empty()) {
    const std::size_t whole = outgoing_.front().Length.size() + outgoing_.front().Payload.size();
    if (sentOfFront_ < whole) break;
    sentOfFront_ -= whole;
    queuedBytes_ -= whole;
    outgoing_.pop_front();
  }
}

void TcpFrameStream::CloseNow() {
  closing_ = true;
  Finish(End::Local);
}

void TcpFrameStream::Finish(End end) {
  if (ended_) return;
  ended_ = true;
  {
    std::lock_guard lock(writeMutex_);
    writeClosed_ = true;
    outgoing_.clear();
    queuedBytes_ = 0;
    boost::system::error_code ignored;
    socket_.close(ignored);
  }
  asio::post(socket_.get_executor(), [self = shared_from_this(), end] { self->handlers_.OnEnd(end); });
}

}  // namespace bc::relay
