#include "testsupport/http_test_server.h"

namespace bc::testsupport {

HttpTestServer::HttpTestServer()
    : listener_(std::make_unique<net::HttpListener>(net::HttpListener::DeferredHandler(
          [this](const net::ListenerRequest& r, const net::HttpListener::Responder& respond) { Handle(r, respond); }))) {}

void HttpTestServer::On(std::string method, std::string path, Route route) {
  OnDeferred(std::move(method), std::move(path),
             [route = std::move(route)](const net::ListenerRequest& request, const net::HttpListener::Responder& respond) {
               respond(route(request));
             });
}

void HttpTestServer::OnDeferred(std::string method, std::string path, DeferredRoute route) {
  std::lock_guard lock(mutex_);
  for (auto& entry : routes_) {
    if (entry.method == method && entry.path == path) {
      entry.route = std::move(route);
      return;
    }
  }
  routes_.push_back({std::move(method), std::move(path), std::move(route)});
}

void HttpTestServer::OnJson(std::string method, std::string path, int status, std::string body) {
  On(std::move(method), std::move(path), [status, body = std::move(body)](const net::ListenerRequest&) {
    net::ListenerResponse response;
    response.status = status;
    response.body = body;
    return response;
  });
}

void HttpTestServer::OnRaw(std::string method, std::string path, std::string answer) {
  On(std::move(method), std::move(path), [answer = std::move(answer)](const net::ListenerRequest&) {
    net::ListenerResponse response;
    response.raw = answer;
    return response;
  });
}

std::vector<net::ListenerRequest> HttpTestServer::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

std::size_t HttpTestServer::RequestCount() const {
  std::lock_guard lock(mutex_);
  return requests_.size();
}

void HttpTestServer::Handle(const net::ListenerRequest& request, const net::HttpListener::Responder& respond) {
  DeferredRoute route;
  {
    std::lock_guard lock(mutex_);
    requests_.push_back(request);
    for (const auto& entry : routes_) {
      if (entry.method == request.method && entry.path == request.path) route = entry.route;
    }
  }
  if (route) return route(request, respond);
  net::ListenerResponse missing;
  missing.status = 404;
  missing.body = "{\"error\":\"no route\"}";
  respond(std::move(missing));
}

}  // namespace bc::testsupport
