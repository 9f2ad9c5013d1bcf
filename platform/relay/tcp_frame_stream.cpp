#include "platform/relay/tcp_frame_stream.h"

#include <boost/asio/error.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>

namespace bc::relay {

namespace asio = boost::asio;

TcpFrameStream::TcpFrameStream(asio::ip::tcp::socket socket, Handlers handlers)
    : socket_(std::move(socket)), handlers_(std::move(handlers)) {}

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
  if (ended_ || closing_) return;
  queued_.push_back(std::move(frame));
  if (!writeInFlight_) WriteQueued();
}

// Everything queued leaves in one gathered write, so a burst of small frames
// costs one system call.
void TcpFrameStream::WriteQueued() {
  writing_.swap(queued_);
  queued_.clear();
  lengths_.clear();
  buffers_.clear();
  for (const auto& frame : writing_) lengths_.push_back(EncodeFrameLength(static_cast<std::uint32_t>(frame.size())));
  for (std::size_t i = 0; i < writing_.size(); ++i) {
    buffers_.emplace_back(lengths_[i].data(), lengths_[i].size());
    if (!writing_[i].empty()) buffers_.emplace_back(writing_[i].data(), writing_[i].size());
  }
  writeInFlight_ = true;
  asio::async_write(socket_, buffers_, [self = shared_from_this()](boost::system::error_code ec, std::size_t) {
    self->writeInFlight_ = false;
    self->writing_.clear();
    if (self->ended_) return;
    if (ec) return self->Finish(self->closing_ ? End::Local : End::Error);
    if (!self->queued_.empty()) return self->WriteQueued();
    if (self->closing_) {
      // The peer sees the end after the last frame; the socket closes once
      // it answers with its own end (the read above ends then).
      boost::system::error_code ignored;
      self->socket_.shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
    }
  });
}

void TcpFrameStream::CloseAfterWrites() {
  if (ended_ || closing_) return;
  closing_ = true;
  if (writeInFlight_ || !queued_.empty()) return;
  boost::system::error_code ignored;
  socket_.shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
}

void TcpFrameStream::CloseNow() {
  closing_ = true;
  Finish(End::Local);
}

void TcpFrameStream::Finish(End end) {
  if (ended_) return;
  ended_ = true;
  boost::system::error_code ignored;
  socket_.close(ignored);
  queued_.clear();
  asio::post(socket_.get_executor(), [self = shared_from_this(), end] { self->handlers_.OnEnd(end); });
}

}  // namespace bc::relay
