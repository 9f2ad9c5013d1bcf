#pragma once

#include <exception>
#include <string>
#include <vector>

#include "platform/core/errors.h"

namespace bc::core {

// Several errors raised by one operation, kept in the order they were seen.
// The message is "One or more errors occurred." followed by each inner
// message in parentheses.
class AggregateException : public Exception {
 public:
  explicit AggregateException(std::vector<std::exception_ptr> inner);
  std::string_view TypeName() const noexcept override { return "AggregateException"; }
  const std::vector<std::exception_ptr>& InnerExceptions() const noexcept { return inner_; }

 private:
  std::vector<std::exception_ptr> inner_;
};

}  // namespace bc::core
