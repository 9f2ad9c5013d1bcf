#pragma once

#include <string>

namespace bc::backend {

// Optional capabilities of a response record: a free payload of its own, and
// an error of its own beside errorCode.
class IHasCustomPayload {
 public:
  virtual ~IHasCustomPayload() = default;
  virtual std::string CustomPayload() const = 0;
};

class ICanHasCustomError {
 public:
  virtual ~ICanHasCustomError() = default;
  virtual bool HasCustomError() const = 0;
};

}  // namespace bc::backend
