#include <chrono>
#include <exception>
#include <vector>

#include "backend/core/connection/connector_state.h"
#include "platform/async/thread_pool.h"

namespace bc::backend {
namespace {

constexpr auto kPongHeadStart = std::chrono::seconds(3);

// A loop's task ends when the loop does; its flag says so to the other loop.
async::Task<void> Tracked(std::atomic<bool>& running, WakeSignal& moved, async::Task<void> loop) {
  try {
    co_await loop;
  } catch (...) {
  }
  running.store(false);
  moved.Notify();
}

}  // namespace

void Connector::State::StartWebSocketTask() {
  SetCounter(0);
  const auto now = timers.Now();
  SetStamp(last_ping_send, now);
  SetStamp(last_game_request, now + kPongHeadStart);
  SetStamp(last_ping_receive, now + kPongHeadStart);
  auto queue = std::make_shared<ResponseQueue>();
  SetResponses(queue);
  send_running.store(true);
  auto send = SendLoopAsync(queue);
  std::lock_guard lock(loops_mutex);
  send_task = Tracked(send_running, counter_moved, send);
  // Receive loop after: it is restarted alone after an idle release.
  receive_running.store(true);
  auto receive = ReceiveLoopAsync(queue);
  receive_task = Tracked(receive_running, counter_moved, receive);
}

void Connector::State::StartReceiveLoop(std::shared_ptr<ResponseQueue> queue) {
  receive_running.store(true);
  auto receive = ReceiveLoopAsync(std::move(queue));
  std::lock_guard lock(loops_mutex);
  receive_task = Tracked(receive_running, counter_moved, receive);
}

async::Task<void> Connector::State::EndLoopsAsync() {
  auto self = shared_from_this();
  self->Cancel(Lifetime::ActiveClose);
  if (const auto socket = self->Socket()) {
    try {
      auto closing = socket->CloseAsync(1000, "", {});
      co_await closing;
    } catch (...) {
    }
  }
  self->Cancel(Lifetime::WebSocket);
  async::Task<void> send;
  {
    std::lock_guard lock(self->loops_mutex);
    send = self->send_task;
  }
  if (send.IsValid()) co_await send;
  // The send loop may have started a new receive loop before it ended.
  async::Task<void> receive;
  {
    std::lock_guard lock(self->loops_mutex);
    receive = self->receive_task;
  }
  if (receive.IsValid()) co_await receive;
  // Unsent calls go without an answer: their callers time out on their own.
  while (self->TryPopCall()) {
  }
}

}  // namespace bc::backend
