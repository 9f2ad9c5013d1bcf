#include <chrono>
#include <exception>
#include <vector>

#include "backend/core/connection/connector_state.h"
#include "platform/async/task_completion_source.h"
#include "platform/async/thread_pool.h"

namespace bc::backend {
namespace {

constexpr auto kPongHeadStart = std::chrono::seconds(3);

}  // namespace

async::Task<void> Connector::State::Track(std::atomic<bool>& running, async::Task<void> loop) {
  // Marked on the thread the loop ends on, not posted to the starter's
  // executor: the hand-over and the destructor read it without a drain.
  async::TaskCompletionSource<> ended;
  loop.StatePtr()->OnCompleted(
      [self = shared_from_this(), &running, ended] {
        running.store(false);
        self->counter_moved.Notify();
        ended.TrySetResult();
      },
      nullptr);
  return ended.GetTask();
}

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
  send_task = Track(send_running, send);
  // Receive loop after: it is restarted alone after an idle release.
  receive_running.store(true);
  auto receive = ReceiveLoopAsync(queue);
  receive_task = Track(receive_running, receive);
}

void Connector::State::StartReceiveLoop(std::shared_ptr<ResponseQueue> queue) {
  receive_running.store(true);
  auto receive = ReceiveLoopAsync(std::move(queue));
  std::lock_guard lock(loops_mutex);
  receive_task = Track(receive_running, receive);
}

bool Connector::State::LoopsRunning() {
  std::lock_guard lock(loops_mutex);
  return (send_task.IsValid() && !send_task.IsCompleted()) || (receive_task.IsValid() && !receive_task.IsCompleted());
}

async::Task<void> Connector::State::EndLoopsAsync() {
  auto self = shared_from_this();
  auto stopping = self->StopLoopsAsync();
  co_await stopping;
  // Unsent calls go without an answer: their callers time out on their own.
  while (self->TryPopCall()) {
  }
}

async::Task<void> Connector::State::StopLoopsAsync() {
  auto self = shared_from_this();
  self->Cancel(Lifetime::ActiveClose);
  auto closing = self->CloseSocketQuietlyAsync();
  co_await closing;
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
}

}  // namespace bc::backend
