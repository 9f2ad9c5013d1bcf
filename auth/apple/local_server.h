#pragma once

#include <memory>
#include <mutex>
#include <string>

namespace bc::net {
class HttpListener;
}

namespace bc::auth::apple {

// Serves the sign-in page to the in-app web view on UriConst::LocalServerUri,
// only while a page load runs. Every request, whatever its method and path,
// gets the page. Started and stopped on the main thread; requests are
// answered on the listener's own thread.
class LocalServer {
 public:
  explicit LocalServer(std::string htmlContent);
  ~LocalServer();
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;

  // The page the next requests get; meant for while the server is stopped.
  void SetHtmlContent(std::string htmlContent);
  // Raises the listener's error when the port cannot be had.
  void StartServer();
  void StopServer();
  bool IsRunning() const { return listener_ != nullptr; }

 private:
  std::string CurrentPage() const;

  mutable std::mutex mutex_;
  std::string htmlContent_;
  std::unique_ptr<net::HttpListener> listener_;  // last: stops before the page goes
};

}  // namespace bc::auth::apple
