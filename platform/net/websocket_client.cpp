/*
 * Drives a WebSocket connection through a session object shared by the client and its pending
 * handlers. An async client call wraps its arguments in a start function that Run posts to the
 * session's strand, where Connect, Send, Receive or Close checks the state and later completes the
 * task. Sends and closes share one write queue, while a single receive may run beside them.
 * Cancelling the token of a running operation aborts the whole connection, not just that
 * operation. ConnectAsync has to succeed before the other calls are accepted.
 */
#include "platform/net/websocket_client.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/strand.hpp>

#include <atomic>
#include <deque>
#include <functional>
#include <optional>

#include "platform/async/task_completion_source.h"
#include "platform/net/http_address.h"
#include "platform/net/io_thread.h"
#include "platform/net/tls_context.h"
#include "platform/net/websocket_channel.h"

namespace bc::net {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using error_code = boost::system::error_code;
using Strand = asio::strand<asio::io_context::executor_type>;
using internal::WebSocketChannel;
using internal::WebSocketChannelFactory;
using internal::WebSocketChannelOver;

namespace {

// Holds the registration in the coroutine frame while the operation runs and disposes it after a
// successful end, so that cancelling the token later does not abort a connection other calls still
// use. Both parameters are taken by value because the frame outlives the call in Run.
template <typename T>
async::Task<T> AwaitReleasing(async::Task<T> task, async::CancellationTokenRegistration registration) {
  if constexpr (std::is_void_v<T>) {
    co_await task;
    registration.Dispose();
  } else {
    auto result = co_await task;
    registration.Dispose();
    co_return result;
  }
}

std::string Describe(std::string_view what, const error_code& ec) {
  std::string text(what);
  text += ": ";
  text += ec.message();
  return text;
}

}  // namespace

// Everything below runs on the strand; the public calls only post to it.
class WebSocketSession : public std::enable_shared_from_this<WebSocketSession> {
 public:
  WebSocketSession(asio::io_context& io, WebSocketOptions options, WebSocketChannelFactory factory)
      : strand_(asio::make_strand(io)), resolver_(strand_), options_(std::move(options)), factory_(std::move(factory)) {}

  // Atomic because State and Abort reach it from other threads. Code on the strand that moves it
  // to Open, CloseSent or Closed uses compare-exchange, so a concurrent Abort is not overwritten.
  std::atomic<WebSocketState> state{WebSocketState::None};

  // Turns a strand operation into a task. The posted handler does not capture this; the session
  // stays alive because the start functions built by the client hold a shared_ptr to it.
  template <typename T>
  async::Task<T> Run(async::CancellationToken token, std::function<void(async::TaskCompletionSource<T>)> start) {
    async::TaskCompletionSource<T> done;
    auto task = done.GetTask();
    asio::post(strand_, [start = std::move(start), done, token] {
      // A token cancelled before the strand got here has aborted the socket already.
      if (token.IsCancellationRequested()) {
        done.TrySetCanceled();
        return;
      }
      start(done);
    });
    auto registration = token.Register([weak = weak_from_this()] {
      if (auto self = weak.lock()) self->Abort();
    });
    return AwaitReleasing<T>(std::move(task), std::move(registration));
  }

  // A session connects once: a second call, or one after an Abort, is refused without touching the
  // channel. A bad address also uses up the session, since it ends as Aborted.
  void Connect(std::string url, async::CancellationToken token, async::TaskCompletionSource<void> done) {
    if (state.load() != WebSocketState::None) {
      done.TrySetException(core::InvalidOperationException("The WebSocket has already been started"));
      return;
    }
    auto address = ParseWebSocketAddress(url);
    if (!address) {
      state = WebSocketState::Aborted;
      done.TrySetException(WebSocketException("Not a ws or wss address: " + url));
      return;
    }
    state = WebSocketState::Connecting;
    if (factory_.make) {
      channel_ = factory_.make(strand_, options_);
    } else if (address->tls) {
      auto& context = options_.tls ? *options_.tls : ClientTlsContext();
      channel_ = std::make_unique<WebSocketChannelOver<asio::ssl::stream<beast::tcp_stream>>>(options_, strand_, context);
    } else {
      channel_ = std::make_unique<WebSocketChannelOver<beast::tcp_stream>>(options_, strand_);
    }
    resolver_.async_resolve(
        address->host, std::to_string(address->port),
        [self = shared_from_this(), address = *address, token, done](error_code ec,
                                                                      tcp::resolver::results_type endpoints) {
          if (ec) return self->Fail(done, token, Describe("Cannot resolve the host", ec));
          // An Abort can land after the lookup has finished but before this handler runs;
          // cancelling the resolver no longer helps then, and opening would connect a socket that
          // was already shut down.
          if (self->state.load() != WebSocketState::Connecting) return self->Fail(done, token, "The WebSocket was aborted");
          self->channel_->Open(address, endpoints, [self, token, done](error_code e) {
            if (e) return self->Fail(done, token, Describe("Cannot open the WebSocket", e));
            auto expected = WebSocketState::Connecting;
            if (!self->state.compare_exchange_strong(expected, WebSocketState::Open)) {
              return self->Fail(done, token, "The WebSocket was aborted");
            }
            done.TrySetResult();
          });
        });
  }

  void Send(std::string bytes, bool text, async::CancellationToken token, async::TaskCompletionSource<void> done) {
    if (state.load() != WebSocketState::Open) {
      done.TrySetException(WebSocketException("The WebSocket is not open for sending"));
      return;
    }
    Enqueue(Pending{std::move(bytes), text, std::nullopt, token, done});
  }

  // Closing a connection that has already closed succeeds at once, so a caller may still close
  // after a receive has reported the peer's close.
  void Close(websocket::close_reason reason, async::CancellationToken token, async::TaskCompletionSource<void> done) {
    const auto now = state.load();
    if (now == WebSocketState::Closed || now == WebSocketState::CloseReceived) {
      done.TrySetResult();
      return;
    }
    if (now != WebSocketState::Open && now != WebSocketState::CloseSent) {
      done.TrySetException(WebSocketException("The WebSocket is not open"));
      return;
    }
    Enqueue(Pending{{}, false, std::move(reason), token, done});
  }

  // Completes with whatever part of a message one read yields, so a message larger than the buffer
  // takes several calls until end_of_message is set.
  void Receive(std::span<std::byte> buffer, async::CancellationToken token,
               async::TaskCompletionSource<WebSocketReceiveResult> done) {
    const auto now = state.load();
    if (now != WebSocketState::Open && now != WebSocketState::CloseSent) {
      done.TrySetException(WebSocketException("The WebSocket is not open for receiving"));
      return;
    }
    if (reading_) {
      done.TrySetException(core::InvalidOperationException("A receive is already pending on this WebSocket"));
      return;
    }
    reading_ = true;
    channel_->ReadSome(asio::buffer(buffer.data(), buffer.size()),
                       [self = shared_from_this(), token, done](error_code ec, std::size_t count) {
                         self->reading_ = false;
                         WebSocketReceiveResult result;
                         // Our own close reads the peer's close frame and ends a
                         // pending read: that read sees the close too.
                         const bool closing = self->close_started_ && self->state.load() != WebSocketState::Aborted;
                         // While our close runs, any read error counts as the end of the
                         // connection, not just error::closed, and the state is left for OnWritten
                         // to settle. An aborted session is excluded from that, so a cancelled
                         // read goes to Fail.
                         if (ec == websocket::error::closed || (ec && closing)) {
                           const auto reason = self->channel_->Reason();
                           result.type = WebSocketMessageType::Close;
                           result.end_of_message = true;
                           if (reason.code != websocket::close_code::none) result.close_status = reason.code;
                           result.close_description.assign(reason.reason.data(), reason.reason.size());
                           // The stream answered the peer's close frame itself.
                           if (!closing) self->MarkClosed();
                           done.TrySetResult(std::move(result));
                           return;
                         }
                         if (ec) return self->Fail(done, token, Describe("Failed to receive a message", ec));
                         // Counts across the partial reads of one message: with a limit of 1000,
                         // reads of 600 and 400 bytes pass, while 600 and 401 make 1001 and abort
                         // the connection.
                         self->message_bytes_ += count;
                         if (self->message_bytes_ > self->options_.max_message) {
                           return self->Fail(done, token, "A message over the size limit arrived");
                         }
                         if (self->channel_->MessageDone()) self->message_bytes_ = 0;
                         result.count = count;
                         result.type = self->channel_->GotText() ? WebSocketMessageType::Text : WebSocketMessageType::Binary;
                         result.end_of_message = self->channel_->MessageDone();
                         done.TrySetResult(std::move(result));
                       });
  }

  // Safe from any thread: the state changes at once, the socket on the strand.
  void Abort() {
    auto now = state.load();
    // compare_exchange_weak reloads now when it fails, so the loop ends either by storing Aborted
    // or on finding a final state, which is kept.
    while (now != WebSocketState::Closed && now != WebSocketState::Aborted &&
           !state.compare_exchange_weak(now, WebSocketState::Aborted)) {
    }
    // resolver_ and channel_ are not for concurrent use, so they are touched on the strand. The
    // captured shared_ptr keeps the session alive even when the client's destructor made the call.
    asio::post(strand_, [self = shared_from_this()] {
      self->resolver_.cancel();
      if (self->channel_) self->channel_->Shutdown();
    });
  }

 private:
  // A send or a close; Beast allows one write at a time, so they queue.
  struct Pending {
    // Owned by the queue entry, since Write passes on a view of these bytes that must stay valid
    // until the write completes.
    std::string bytes;
    bool text = false;
    std::optional<websocket::close_reason> close;
    async::CancellationToken token;
    async::TaskCompletionSource<void> done;
  };

  // The running write stays in the queue until OnWritten pops it. With nothing running, entry A
  // makes the size 1 and starts; B makes it 2 and waits for OnWritten to start it.
  void Enqueue(Pending pending) {
    writes_.push_back(std::move(pending));
    if (writes_.size() == 1) WriteNext();
  }

  void WriteNext() {
    if (writes_.empty()) return;
    // A reference into the deque is enough: push_back leaves references to existing elements
    // valid, so sends queued meanwhile do not move the bytes being written.
    auto& next = writes_.front();
    auto finished = [self = shared_from_this()](error_code ec) { self->OnWritten(ec); };
    if (next.close) {
      // Set when the close starts, not when it is queued, so a read that fails while earlier sends
      // are still going out is reported as a failure.
      close_started_ = true;
      auto expected = WebSocketState::Open;
      state.compare_exchange_strong(expected, WebSocketState::CloseSent);
      channel_->Close(*next.close, std::move(finished));
    } else {
      channel_->Write(next.bytes, next.text, std::move(finished));
    }
  }

  void OnWritten(error_code ec) {
    auto current = std::move(writes_.front());
    writes_.pop_front();
    if (!ec && current.close) MarkClosed();
    if (!ec) {
      current.done.TrySetResult();
    } else if (ec == websocket::error::closed && current.close) {
      // The peer's close frame crossed ours: the close has happened.
      MarkClosed();
      current.done.TrySetResult();
    } else {
      Fail(current.done, current.token, Describe(current.close ? "Failed to close the WebSocket" : "Failed to send a message", ec));
    }
    // Runs after a failure too: the remaining entries are tried on the shut-down channel, so their
    // tasks complete instead of staying queued.
    WriteNext();
  }

  void MarkClosed() {
    auto now = state.load();
    while (now != WebSocketState::Aborted && now != WebSocketState::Closed &&
           !state.compare_exchange_weak(now, WebSocketState::Closed)) {
    }
  }

  // Ends the whole session: shutting the channel makes other pending operations complete with an
  // error as well. The token decides the result because a cancellation shows up here as an
  // ordinary error from a closed socket.
  template <typename T>
  void Fail(const async::TaskCompletionSource<T>& done, const async::CancellationToken& token, std::string what) {
    state = WebSocketState::Aborted;
    resolver_.cancel();
    if (channel_) channel_->Shutdown();
    if (token.IsCancellationRequested()) {
      done.TrySetCanceled();
    } else {
      done.TrySetException(WebSocketException(what));
    }
  }

  Strand strand_;
  tcp::resolver resolver_;
  WebSocketOptions options_;
  WebSocketChannelFactory factory_;
  // Null until Connect has a valid address, hence the checks in Abort and Fail.
  std::unique_ptr<WebSocketChannel> channel_;
  std::deque<Pending> writes_;
  bool reading_ = false;
  std::size_t message_bytes_ = 0;  // of the message being received
  bool close_started_ = false;
};

WebSocketClient::WebSocketClient(WebSocketOptions options)
    : WebSocketClient(IoThread::Shared().Context(), std::move(options)) {}

WebSocketClient::WebSocketClient(asio::io_context& io, WebSocketOptions options)
    : WebSocketClient(io, std::move(options), WebSocketChannelFactory{}) {}

WebSocketClient::WebSocketClient(asio::io_context& io, WebSocketOptions options, WebSocketChannelFactory factory)
    : session_(std::make_shared<WebSocketSession>(io, std::move(options), std::move(factory))) {}

// Does not wait and sends no close frame; pending operations keep the session alive until their
// handlers have run.
WebSocketClient::~WebSocketClient() { session_->Abort(); }

async::Task<void> WebSocketClient::ConnectAsync(std::string url, async::CancellationToken token) {
  std::function<void(async::TaskCompletionSource<void>)> start = [session = session_, url = std::move(url),
                                                                  token](async::TaskCompletionSource<void> done) {
    session->Connect(url, token, std::move(done));
  };
  return session_->Run<void>(token, std::move(start));
}

// The bytes are copied before the call returns, so the caller may reuse its buffer at once.
async::Task<void> WebSocketClient::SendAsync(std::span<const std::byte> bytes, WebSocketMessageType type,
                                             async::CancellationToken token) {
  if (type == WebSocketMessageType::Close) {
    return async::Task<void>::FromException(
        std::make_exception_ptr(core::ArgumentException("A close frame is sent with CloseAsync")));
  }
  std::string copy(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  const bool text = type == WebSocketMessageType::Text;
  std::function<void(async::TaskCompletionSource<void>)> start = [session = session_, copy = std::move(copy), text,
                                                                  token](async::TaskCompletionSource<void> done) mutable {
    session->Send(std::move(copy), text, token, std::move(done));
  };
  return session_->Run<void>(token, std::move(start));
}

// The buffer is not copied: the read writes straight into the caller's memory, which has to stay
// valid until the task completes.
async::Task<WebSocketReceiveResult> WebSocketClient::ReceiveAsync(std::span<std::byte> buffer,
                                                                  async::CancellationToken token) {
  std::function<void(async::TaskCompletionSource<WebSocketReceiveResult>)> start =
      [session = session_, buffer, token](async::TaskCompletionSource<WebSocketReceiveResult> done) {
        session->Receive(buffer, token, std::move(done));
      };
  return session_->Run<WebSocketReceiveResult>(token, std::move(start));
}

// The limit counts bytes, not characters: 62 two-byte UTF-8 characters are 124 bytes and are
// refused before anything is posted, which leaves the connection as it was.
async::Task<void> WebSocketClient::CloseAsync(std::uint16_t status, std::string description,
                                              async::CancellationToken token) {
  // The frame leaves 123 bytes for the description.
  if (description.size() > websocket::reason_string::static_capacity) {
    return async::Task<void>::FromException(
        std::make_exception_ptr(core::ArgumentException("A close description is at most 123 bytes")));
  }
  websocket::close_reason reason(static_cast<websocket::close_code>(status), description);
  std::function<void(async::TaskCompletionSource<void>)> start = [session = session_, reason,
                                                                  token](async::TaskCompletionSource<void> done) {
    session->Close(reason, token, std::move(done));
  };
  return session_->Run<void>(token, std::move(start));
}

void WebSocketClient::Abort() { session_->Abort(); }

WebSocketState WebSocketClient::State() const { return session_->state.load(); }

}  // namespace bc::net
