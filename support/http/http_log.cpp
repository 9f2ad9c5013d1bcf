#include "support/http/http_log.h"

#include <mutex>

#include "platform/core/statics.h"

namespace bc::support::http {
namespace {

std::function<void(std::string_view, std::string_view)>& Sink() {
  static std::function<void(std::string_view, std::string_view)> sink;
  return sink;
}

core::StaticReset reset_sink{"support.http.log", [] { Sink() = nullptr; }};

class PackageLogger : public IHttpLogger {
 public:
  bool IsVerboseEnabled() const override { return static_cast<bool>(Sink()); }
  void Verbose(std::string_view message, std::string_view) override {
    if (Sink()) Sink()("VERBOSE", message);
  }
};

}  // namespace

void SetHttpLogSink(std::function<void(std::string_view level, std::string_view message)> sink) {
  Sink() = std::move(sink);
}

void HttpLogWarning(std::string_view message) {
  if (Sink()) Sink()("WARNING", message);
}

std::shared_ptr<IHttpLogger> HttpPackageLogger() {
  static auto logger = std::make_shared<PackageLogger>();
  return logger;
}

}  // namespace bc::support::http
