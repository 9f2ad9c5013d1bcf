#pragma once

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "platform/async/unhandled_error.h"

namespace bc::async::testing {

// Installs an unhandled-error handler that keeps the messages; the default
// handler comes back with the next test's static reset.
class ErrorCapture {
 public:
  ErrorCapture() {
    SetUnhandledErrorHandler([messages = messages_](std::exception_ptr error) {
      try {
        std::rethrow_exception(error);
      } catch (const std::exception& e) {
        messages->push_back(e.what());
      } catch (...) {
        messages->push_back("?");
      }
    });
  }

  const std::vector<std::string>& Messages() const { return *messages_; }

 private:
  std::shared_ptr<std::vector<std::string>> messages_ = std::make_shared<std::vector<std::string>>();
};

}  // namespace bc::async::testing
