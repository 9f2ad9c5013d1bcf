/*
 * Turns callable-function requests and file downloads into HTTP work on the shared I/O thread, and
 * keeps the process-wide SDK and its settings behind one mutex. A request takes a copy of the
 * settings, builds its address from it, hands a completion callback to the net layer and awaits
 * the task which that callback completes. CallAsync and GetFileAsync then turn the outcome into a
 * result or an exception. Settings must be in place before a request is made, since a later change
 * does not reach one already addressed.
 */
#include "platform/sdk/cloud/http_cloud_sdk.h"

#include <boost/url/parse.hpp>
#include <boost/url/url.hpp>

#include <mutex>
#include <utility>

#include "platform/async/task_completion_source.h"
#include "platform/core/statics.h"
#include "platform/net/http_client.h"
#include "platform/net/http_download.h"
#include "platform/net/io_thread.h"

namespace bc::sdk::cloud {

namespace {

struct Shared {
  // Guards both fields below. Callers are given copies, so the lock is never held while a request
  // runs.
  std::mutex mutex;
  std::shared_ptr<ICloudSdk> sdk;
  CloudSettings settings;
};

Shared& State() {
  static Shared shared;
  return shared;
}

// After a reset the slot is null, so the next Get makes a new HttpCloudSdk; whoever still holds
// the old pointer keeps that instance alive.
const core::StaticReset reset_sdk{"sdk.cloud", [] {
                                    auto& state = State();
                                    std::lock_guard lock(state.mutex);
                                    state.sdk.reset();
                                    state.settings = CloudSettings{};
                                  }};

async::Task<net::HttpResponse> Exchange(net::HttpRequest request) {
  // Bridges the callback to a task: the lambda's copy of `done` has to complete the same task that
  // is awaited below. `call` is a local of the coroutine, so the handle lives until the answer is
  // in.
  async::TaskCompletionSource<net::HttpResponse> done;
  auto on_done = [done](net::HttpResponse response) { done.TrySetResult(std::move(response)); };
  auto call = net::SendHttpRequest(net::IoThread::Shared().Context(), std::move(request), std::move(on_done));
  auto answered = done.GetTask();
  auto response = co_await answered;
  co_return response;
}

async::Task<net::HttpDownloadResult> Fetch(net::HttpDownloadRequest request, StorageProgress progress,
                            async::CancellationToken token) {
  async::TaskCompletionSource<net::HttpDownloadResult> done;
  auto on_done = [done](net::HttpDownloadResult result) { done.TrySetResult(std::move(result)); };
  auto call = net::DownloadHttpFile(net::IoThread::Shared().Context(), std::move(request), std::move(progress),
                                    std::move(on_done));
  // Held until the download has ended, so a cancel reaches it while it runs.
  auto registration = token.Register([call] { call->Cancel(); });
  auto finished = done.GetTask();
  auto result = co_await finished;
  co_return result;
}

}  // namespace

std::string CallableUrl(const CloudSettings& settings, std::string_view region, std::string_view name) {
  auto parsed = boost::urls::parse_uri(settings.BaseUrl);
  if (!parsed) throw CloudException(0, "invalid functions base address");
  // An empty project would still make an address, one that names no function.
  if (settings.ProjectId.empty()) throw CloudException(0, "functions project id is not set");
  boost::urls::url url(*parsed);
  auto segments = url.segments();
  // A trailing "/" in the base would leave an empty segment before ours.
  if (!segments.empty() && segments.back().empty()) segments.pop_back();
  // These edit `url` in place, one encoded segment each. With a base path of "/api/", the empty
  // last segment is gone by now, so "demo", "eu" and "a/b" give "/api/demo/eu/a%2Fb": a slash in a
  // name adds no path level.
  segments.push_back(settings.ProjectId);
  segments.push_back(region);
  segments.push_back(name);
  // buffer() only views the storage of the local `url`, so the text is copied out before it is
  // destroyed.
  return std::string(url.buffer());
}

async::Task<DependencyStatus> HttpCloudSdk::CheckAndFixDependenciesAsync() {
  ++dependency_checks;
  co_return dependency_status_.load();
}

std::string HttpCloudSdk::ProjectId() const { return CloudSdk::Settings().ProjectId; }

async::Task<CallableResult> HttpCloudSdk::CallAsync(std::string region, std::string name) {
  net::HttpRequest request;
  request.method = "POST";
  request.url = CallableUrl(CloudSdk::Settings(), region, name);
  request.content_type = "application/json";
  request.body = "{}";
  request.timeout = kCallTimeout;
  auto exchange = Exchange(std::move(request));
  auto response = co_await exchange;
  if (response.outcome == net::HttpOutcome::Success) co_return CallableResult(std::move(response.body));
  // The body of an error answer stays out of the message: it is the server's text, not ours.
  std::string message = "callable function '" + name + "' failed: ";
  // Only an error status is the function's own refusal; an answer that could
  // not be read (too large, malformed) says why, whatever its status line.
  if (response.outcome == net::HttpOutcome::ProtocolError) {
    throw CloudException(response.status, message + "status " + std::to_string(response.status));
  }
  // An outcome with neither a body nor an error status ends here with code 0; an empty error text
  // gives "... failed: no answer".
  message += response.error.empty() ? std::string("no answer") : response.error;
  throw CloudException(0, message);
}

async::Task<void> HttpCloudSdk::GetFileAsync(std::string bucket, std::string path, std::string file_uri,
                                              StorageProgress progress, async::CancellationToken token) {
  net::HttpDownloadRequest request;
  // Both addresses are resolved before the token is looked at, so a bad one raises its
  // ArgumentException even when the token is already canceled. In either case no download starts.
  request.url = StorageObjectUrl(CloudSdk::Settings(), bucket, path);
  request.file = LocalPathOfFileUri(file_uri);
  request.timeout = kDownloadStallTimeout;
  token.ThrowIfCancellationRequested();
  auto fetch = Fetch(std::move(request), std::move(progress), token);
  auto result = co_await fetch;
  if (result.outcome == net::HttpOutcome::Success) co_return;
  // Ends as canceled only when this token asked for it. A Cancelled outcome without that request
  // falls through and is reported as a failure below.
  if (result.outcome == net::HttpOutcome::Cancelled) token.ThrowIfCancellationRequested();
  std::string message = "download of '" + bucket + "/" + path + "' failed: ";
  // Tested before the status, so a local file failure is an IOException whatever the HTTP outcome
  // was.
  if (result.file_error) throw core::IOException(message + result.error);
  // The body of an error answer is the server's text, not ours: only the status goes in.
  if (result.outcome == net::HttpOutcome::ProtocolError) {
    throw CloudException(result.status, message + "status " + std::to_string(result.status));
  }
  message += result.error.empty() ? std::string("no answer") : result.error;
  throw CloudException(0, message);
}

std::shared_ptr<ICloudSdk> CloudSdk::Get() {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  // Made under the lock, so two first callers share one instance. Set with a null pointer leads
  // back here on the next call.
  if (state.sdk == nullptr) state.sdk = std::make_shared<HttpCloudSdk>();
  return state.sdk;
}

void CloudSdk::Set(std::shared_ptr<ICloudSdk> sdk) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  state.sdk = std::move(sdk);
}

CloudSettings CloudSdk::Settings() {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  return state.settings;
}

void CloudSdk::SetSettings(CloudSettings settings) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  state.settings = std::move(settings);
}

CloudApp CloudApp::DefaultInstance() { return CloudApp(CloudSdk::Get()); }

}  // namespace bc::sdk::cloud
