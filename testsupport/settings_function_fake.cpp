/*
 * Answers POSTs to one configured path with a document or an error that the test can change
 * between calls. Setters and Handle share the document, status and last body under one mutex,
 * while the call count is atomic.
 */
#include "testsupport/settings_function_fake.h"

#include <utility>

namespace bc::testsupport {

SettingsFunctionFake::SettingsFunctionFake(std::string project, std::string region, std::string name)
    : project_(std::move(project)), region_(std::move(region)), name_(std::move(name)) {
  // Created once the names are in place, because the handler reads them through this.
  listener_ = std::make_unique<net::HttpListener>(
      net::HttpListener::Handler([this](const net::ListenerRequest& request) { return Handle(request); }));
}

void SettingsFunctionFake::SetDocument(std::string text) {
  std::lock_guard lock(mutex_);
  document_ = std::move(text);
}

void SettingsFunctionFake::SetStatus(int status) {
  std::lock_guard lock(mutex_);
  status_ = status;
}

std::string SettingsFunctionFake::LastBody() const {
  std::lock_guard lock(mutex_);
  return last_body_;
}

net::ListenerResponse SettingsFunctionFake::Handle(const net::ListenerRequest& request) {
  net::ListenerResponse response;
  // Requests turned away here are neither counted nor remembered as the last body.
  if (request.method != "POST" || request.path != "/" + project_ + "/" + region_ + "/" + name_) {
    response.status = 404;
    response.body = R"({"error":"not found"})";
    return response;
  }
  ++calls_;
  std::lock_guard lock(mutex_);
  last_body_ = request.body;
  response.status = status_;
  // The document survives an error status, so going back to 200 serves it again.
  response.body = status_ == 200 ? document_ : std::string(R"({"error":"internal"})");
  return response;
}

}  // namespace bc::testsupport
