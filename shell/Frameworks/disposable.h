#pragma once

namespace bc::shell {

// A component that holds something to release (subscriptions, handles) before
// its object goes; list clean-up calls Dispose first.
class IDisposable {
 public:
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

}  // namespace bc::shell
