#pragma once

#include <string>

namespace bc::support {

// Implemented by every settings asset.
class IGloamAsset {
 public:
  virtual ~IGloamAsset() = default;
  virtual const std::string& Name() const = 0;
  virtual void OnCreate() = 0;
  // Called once by each blocking load that found the asset.
  virtual void OnLoad() = 0;
};

}  // namespace bc::support
