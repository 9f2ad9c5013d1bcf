/*
 * Runs one HTTP request for the engine and brings its outcome back to the main thread. The request
 * is filled in first and sent once; the network completion posts a job to the main-thread queue,
 * which stores the results and then completes the task the caller awaits. The state is held by
 * shared pointer, and the network and cancellation callbacks keep only weak ones, so they do not
 * prolong its life. Aborting, by call, token or destruction, sets a flag and cancels the exchange;
 * the completion job then does the rest.
 */
#include "platform/engine/web_request.h"

#include <chrono>
#include <atomic>

#include "platform/async/main_thread_context.h"
#include "platform/async/task_completion_source.h"
#include "platform/core/errors.h"
#include "platform/net/http_client.h"
#include "platform/net/io_thread.h"

namespace bc::engine {

struct WebRequest::State {
  net::HttpRequest request;
  std::shared_ptr<net::HttpCall> call;
  async::TaskCompletionSource<void> done;
  bool sent = false;
  bool finished = false;
  // Set by Abort and by the token's hook; the completion reads it to tell a cancel from an
  // ordinary end.
  std::atomic<bool> aborted{false};
  WebRequestResult result = WebRequestResult::InProgress;
  int code = 0;
  std::string data;
  core::TextMap headers;
  std::string error;
};

WebRequest::WebRequest(std::string url, std::string method) : state_(std::make_shared<State>()) {
  state_->request.url = std::move(url);
  state_->request.method = std::move(method);
}

WebRequest::~WebRequest() { Abort(); }

const std::string& WebRequest::Url() const { return state_->request.url; }
const std::string& WebRequest::Method() const { return state_->request.method; }

void WebRequest::SetRequestHeader(std::string_view key, std::string_view value) {
  state_->request.headers.Set(key, value);
}

void WebRequest::SetUploadData(std::string data, std::string content_type) {
  state_->request.body = std::move(data);
  state_->request.content_type = std::move(content_type);
}

void WebRequest::SetTimeout(int seconds) {
  // Negative values become 0, which means no limit.
  state_->request.timeout = std::chrono::seconds(seconds > 0 ? seconds : 0);
}

namespace {

WebRequestResult ToResult(net::HttpOutcome outcome) {
  switch (outcome) {
    case net::HttpOutcome::Success:
      return WebRequestResult::Success;
    case net::HttpOutcome::ProtocolError:
      return WebRequestResult::ProtocolError;
    case net::HttpOutcome::DataProcessingError:
      return WebRequestResult::DataProcessingError;
    case net::HttpOutcome::ConnectionError:
    // A cancelled exchange has no result value of its own and counts as a connection error; the
    // error text "Request aborted" tells the two apart.
    case net::HttpOutcome::Cancelled:
      break;
  }
  return WebRequestResult::ConnectionError;
}

// Keeps the cancellation hook alive until the exchange has ended.
async::Task<void> AwaitCompletion(async::Task<void> done, async::CancellationTokenRegistration registration) {
  co_await done;
  registration.Dispose();
}

}  // namespace

async::Task<void> WebRequest::SendWebRequest(async::CancellationToken token) {
  auto state = state_;
  // This function is not a coroutine, so a second send throws at the call itself and not when the
  // task is awaited.
  if (state->sent) throw core::InvalidOperationException("WebRequest has already been sent; cannot begin a request again");
  state->sent = true;
  auto& main = async::MainThreadContext::Instance();
  // The completion hops from the network thread to the main thread.
  state->call = net::SendHttpRequest(net::IoThread::Shared().Context(), state->request,
                                     [weak = std::weak_ptr<State>(state), &main](net::HttpResponse response) {
                                       main.Post([weak, response = std::move(response)]() mutable {
                                         auto s = weak.lock();
                                         // Does nothing if the WebRequest is gone by the time the
                                         // main thread reaches this job.
                                         if (!s || s->finished) return;
                                         s->finished = true;
                                         // The exchange has ended, so its handle is released;
                                         // Abort tests finished first and will not need it again.
                                         s->call.reset();
                                         s->result = ToResult(response.outcome);
                                         s->code = response.status;
                                         s->data = std::move(response.body);
                                         s->headers = std::move(response.headers);
                                         s->error = s->aborted ? "Request aborted" : std::move(response.error);
                                         // The flag wins over the outcome: an abort that comes
                                         // after the response arrived but before this job runs
                                         // still ends the task canceled. The task is completed
                                         // last, so whoever it wakes finds the results in place.
                                         if (s->aborted) {
                                           s->done.TrySetCanceled();
                                         } else {
                                           s->done.TrySetResult();
                                         }
                                       });
                                     });
  // Registered after call is set, so a token that is canceled already finds an exchange to cancel.
  auto registration = token.Register([weak = std::weak_ptr<State>(state)] {
    if (auto s = weak.lock()) {
      s->aborted = true;
      if (s->call) s->call->Cancel();
    }
  });
  return AwaitCompletion(state->done.GetTask(), std::move(registration));
}

void WebRequest::Abort() {
  // Before sending there is nothing to stop, and after the end the results must stay as they are.
  // This also makes the destructor's call harmless for a finished request.
  if (!state_->sent || state_->finished) return;
  state_->aborted = true;
  if (state_->call) state_->call->Cancel();
}

bool WebRequest::IsDone() const { return state_->finished; }
WebRequestResult WebRequest::Result() const { return state_->result; }
int WebRequest::ResponseCode() const { return state_->code; }
const std::string& WebRequest::DownloadedData() const { return state_->data; }
const core::TextMap& WebRequest::ResponseHeaders() const { return state_->headers; }
const std::string& WebRequest::Error() const { return state_->error; }

}  // namespace bc::engine
