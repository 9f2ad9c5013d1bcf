#pragma once

#include <string>

#include "platform/async/cancellation_token.h"
#include "platform/async/task.h"

namespace bc::support {

// Implemented by every settings asset.
class IGloamAsset {
 public:
  virtual ~IGloamAsset() = default;
  virtual const std::string& Name() const = 0;
  virtual void OnCreate() = 0;
  // Called once by each blocking load that found the asset.
  virtual void OnLoad() = 0;
  // Awaited once by each asynchronous load that found the asset.
  virtual async::Task<void> OnLoadAsync(async::CancellationToken cancellation_token) = 0;
};

}  // namespace bc::support
