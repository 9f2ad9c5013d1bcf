#pragma once

#include <memory>
#include <string>

#include "platform/async/cancellation_token.h"
#include "platform/async/task.h"
#include "platform/core/text_map.h"

namespace bc::engine {

enum class WebRequestResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

// The engine's HTTP request. Made and read on the main thread; the exchange
// runs on the network I/O thread and its completion is posted back through
// the main-thread queue, so results appear when the main thread drains it.
// Destroying an unfinished request aborts it.
class WebRequest {
 public:
  WebRequest(std::string url, std::string method);
  ~WebRequest();
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  const std::string& Url() const;
  const std::string& Method() const;
  void SetRequestHeader(std::string_view key, std::string_view value);
  // The raw upload and its "Content-Type".
  void SetUploadData(std::string data, std::string content_type);
  // Whole seconds for the exchange; 0 waits without limit.
  void SetTimeout(int seconds);

  // Sends once. The task completes on the main thread when the exchange ends,
  // successfully or not; a canceled token aborts it and ends the task canceled.
  async::Task<void> SendWebRequest(async::CancellationToken token = {});
  void Abort();

  bool IsDone() const;
  WebRequestResult Result() const;
  // The HTTP status; 0 without a response.
  int ResponseCode() const;
  const std::string& DownloadedData() const;
  const core::TextMap& ResponseHeaders() const;
  const std::string& Error() const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace bc::engine
