#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "platform/net/http_listener.h"

namespace bc::testsupport {

// A loopback server standing in for the project's settings function: answers
// POST /{project}/{region}/{name} with the document set by the test; any
// other path (a wrong project, region or function name) gets 404.
class SettingsFunctionFake {
 public:
  SettingsFunctionFake(std::string project, std::string region, std::string name);

  std::string BaseAddress() const { return listener_->BaseAddress(); }
  const std::string& Project() const { return project_; }

  // The body of the next answers, sent as it is: a document, "null" or anything else.
  void SetDocument(std::string text);
  // Later calls answer this status with an error body; 200 restores the document.
  void SetStatus(int status);

  // Calls that reached the function's path.
  int CallCount() const { return calls_.load(); }
  std::string LastBody() const;

 private:
  net::ListenerResponse Handle(const net::ListenerRequest& request);

  std::string project_;
  std::string region_;
  std::string name_;
  mutable std::mutex mutex_;
  std::string document_ = "{}";
  int status_ = 200;
  std::string last_body_;
  std::atomic<int> calls_{0};
  std::unique_ptr<net::HttpListener> listener_;  // last: stops before the state goes
};

}  // namespace bc::testsupport
