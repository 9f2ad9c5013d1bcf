#pragma once

#include <string>
#include <string_view>

#include "platform/core/date_time.h"

namespace bc::backend {

// A custom date-time pattern of the fields "yyyy", "MM", "dd", "HH", "mm",
// "ss" and one to seven "f" (fraction digits); other characters are copied
// and text between single quotes is copied without them. Any other run of
// letters is a FormatException, raised when the pattern is made.
class DateTimePattern {
 public:
  explicit DateTimePattern(std::string_view pattern);

  const std::string& Text() const { return text_; }
  std::string Format(const core::DateTime& time) const;

 private:
  std::string text_;
};

}  // namespace bc::backend
