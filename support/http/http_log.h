#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace bc::support::http {

// Lines of the HTTP package's own logger.
void HttpLogWarning(std::string_view message);

// The logger a verbose logging middleware writes through.
class IHttpLogger {
 public:
  virtual ~IHttpLogger() = default;
  virtual bool IsVerboseEnabled() const = 0;
  // `member` names the operation that wrote the line.
  virtual void Verbose(std::string_view message, std::string_view member) = 0;
};

// The HTTP package's own logger as a verbose-middleware target.
std::shared_ptr<IHttpLogger> HttpPackageLogger();

}  // namespace bc::support::http
