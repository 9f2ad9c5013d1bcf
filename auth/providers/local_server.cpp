#include "auth/providers/local_server.h"

#include <boost/algorithm/string/predicate.hpp>
#include <boost/url/parse.hpp>

#include <exception>

#include "auth/providers/body_charset.h"
#include "platform/net/http_listener.h"
#include "support/log/package_loggers.h"

namespace bc::auth {
namespace {

constexpr std::string_view kAllowedHeaders = "Content-Type, Access-Control-Allow-Headers, Authorization, X-Requested-With";

const std::string* FindHeader(const net::ListenerRequest& request, std::string_view name) {
  for (const auto& [key, value] : request.header_fields) {
    if (boost::iequals(key, name)) return &value;
  }
  return nullptr;
}

std::uint16_t PortOf(const std::string& uri) {
  auto parsed = boost::urls::parse_absolute_uri(uri);
  if (!parsed || !parsed->has_port()) throw std::invalid_argument("The receiver address has no port.");
  return parsed->port_number();
}

}  // namespace

struct LocalServer::Impl {
  struct Entry {
    core::HandlerKey key;
    BodyHandler handler;
  };
  using Handlers = std::vector<Entry>;

  std::string allowed_origin;
  mutable std::mutex mutex;
  // Replaced as a whole on change, so a raise works on the list it copied.
  std::shared_ptr<const Handlers> handlers = std::make_shared<Handlers>();
  std::unique_ptr<net::HttpListener> listener;

  std::shared_ptr<const Handlers> Snapshot() const {
    std::lock_guard lock(mutex);
    return handlers;
  }

  void Raise(const std::string& body) const {
    for (const auto& entry : *Snapshot()) {
      try {
        entry.handler(body);
      } catch (const std::exception& e) {
        support::AuthVLog::Debug(std::string("The local server is disposed. ") + e.what());
      }
    }
  }

  net::ListenerResponse Answer(int status) const {
    net::ListenerResponse response;
    response.status = status;
    response.content_type.clear();
    response.headers.Set("Access-Control-Allow-Origin", allowed_origin);
    response.headers.Set("Access-Control-Allow-Headers", kAllowedHeaders);
    return response;
  }

  // Runs on the listener's thread. The body is answered before the event is
  // raised; it is never logged, since it carries platform tokens.
  void Handle(const net::ListenerRequest& request, const net::HttpListener::Responder& respond) const {
    try {
      if (request.method == "OPTIONS") return respond(Answer(200));
      if (request.method != "POST") {
        support::AuthVLog::Debug("Invalid HTTP method");
        return respond(Answer(405));
      }
      const std::string* origin = FindHeader(request, "Origin");
      if (origin != nullptr && *origin != allowed_origin) return respond(Answer(403));
      const std::string* content_type = FindHeader(request, "Content-Type");
      auto text = BodyAsUtf8(request.body, content_type != nullptr ? *content_type : std::string_view{});
      if (!text) return respond(Answer(415));
      respond(Answer(200));
      Raise(*text);
    } catch (const std::exception& e) {
      support::AuthVLog::Debug(std::string("The local server is disposed. ") + e.what());
      respond(Answer(500));
    }
  }
};

LocalServer::LocalServer(std::string localServerUri, std::string allowedOrigin)
    : uri_(std::move(localServerUri)),
      allowed_origin_(std::move(allowedOrigin)),
      port_(PortOf(uri_)),
      impl_(std::make_shared<Impl>()) {
  impl_->allowed_origin = allowed_origin_;
  support::AuthVLog::Debug("localServerUri: " + uri_);
}

LocalServer::~LocalServer() { StopServer(); }

void LocalServer::StartServer() {
  const bool listening = IsRunning();
  support::AuthVLog::Verbose(std::string("Try to start server... previous IsListening: ") +
                             (listening ? "True" : "False"));
  if (listening) {
    support::AuthVLog::Verbose("The server is already started");
    return;
  }
  // Binds 127.0.0.1 only; a port taken meanwhile raises the listener's error.
  auto listener = std::make_unique<net::HttpListener>(
      net::HttpListener::DeferredHandler(
          [impl = impl_.get()](const net::ListenerRequest& request, const net::HttpListener::Responder& respond) {
            impl->Handle(request, respond);
          }),
      port_);
  std::lock_guard lock(impl_->mutex);
  impl_->listener = std::move(listener);
}

void LocalServer::StopServer() {
  std::unique_ptr<net::HttpListener> listener;
  {
    std::lock_guard lock(impl_->mutex);
    listener = std::move(impl_->listener);
  }
  // Destroyed outside the lock: its thread may be raising the event.
  listener.reset();
}

bool LocalServer::IsRunning() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->listener != nullptr;
}

void LocalServer::AddReceivedResponseData(core::HandlerKey key, BodyHandler handler) {
  std::lock_guard lock(impl_->mutex);
  const auto& current = *impl_->handlers;
  if (!key.Empty()) {
    for (const auto& entry : current) {
      if (entry.key == key) return;
    }
  }
  auto next = std::make_shared<Impl::Handlers>(current);
  next->push_back(Impl::Entry{std::move(key), std::move(handler)});
  impl_->handlers = std::move(next);
}

void LocalServer::RemoveReceivedResponseData(const core::HandlerKey& key) {
  if (key.Empty()) return;
  std::lock_guard lock(impl_->mutex);
  auto next = std::make_shared<Impl::Handlers>(*impl_->handlers);
  std::erase_if(*next, [&key](const Impl::Entry& entry) { return entry.key == key; });
  impl_->handlers = std::move(next);
}

std::size_t LocalServer::ReceivedResponseDataCount() const { return impl_->Snapshot()->size(); }

void LocalServer::OnReceivedResponseData(const std::string& body) { impl_->Raise(body); }

}  // namespace bc::auth
