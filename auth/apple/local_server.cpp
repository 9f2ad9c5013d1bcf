/*
 * Hands one in-memory HTML page to whatever asks over HTTP. Starting creates a listener whose
 * callback copies the page out under the mutex, and stopping destroys it, so the listener pointer
 * doubles as the running flag. The page outlives each run and can be swapped between runs.
 */
#include "auth/apple/local_server.h"

#include <exception>

#include "auth/apple/uri_const.h"
#include "platform/net/http_listener.h"
#include "support/log/package_loggers.h"

namespace bc::auth::apple {

using Log = support::AppleSignInVLog;

LocalServer::LocalServer(std::string htmlContent) : htmlContent_(std::move(htmlContent)) {}

LocalServer::~LocalServer() = default;

void LocalServer::SetHtmlContent(std::string htmlContent) {
  const std::lock_guard lock(mutex_);
  htmlContent_ = std::move(htmlContent);
}

// Copies under the lock, so the listener's thread never reads a string that SetHtmlContent is
// replacing.
std::string LocalServer::CurrentPage() const {
  const std::lock_guard lock(mutex_);
  return htmlContent_;
}

void LocalServer::StartServer() {
  Log::Verbose("LocalServer.StartServer::");
  if (IsRunning()) {
    Log::Verbose("LocalServer.StartServer::The server is already started");
    return;
  }
  listener_ = std::make_unique<net::HttpListener>(
      [this](const net::ListenerRequest&) {
        net::ListenerResponse response;
        try {
          response.content_type = "text/html";
          response.body = CurrentPage();
        } catch (const std::exception& e) {
          Log::Verbose(std::string("LocalServer.ContextCallback::The server is disposed. ") + e.what());
          // Starts over, so no half-filled HTML response goes out with the 500.
          response = net::ListenerResponse{};
          response.status = 500;
          response.content_type = "text/plain";
        }
        return response;
      },
      UriConst::Port());
}

void LocalServer::StopServer() {
  Log::Verbose("LocalServer.StopServer::");
  listener_.reset();
}

}  // namespace bc::auth::apple
