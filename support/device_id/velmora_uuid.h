#pragma once

#include <string>

namespace bc::support {

class IVelmoraUuidProvider {
 public:
  virtual ~IVelmoraUuidProvider() = default;
  virtual std::string GetVelmoraUuid() = 0;
};

// Answers the device's unique identifier as the engine reports it.
class VelmoraUuidProviderImpl : public IVelmoraUuidProvider {
 public:
  std::string GetVelmoraUuid() override;
};

// The one device identifier every client package sends: the provider's first
// non-empty answer, kept for the life of the process.
class VelmoraUUID {
 public:
  static std::string GetUniqueId();
};

}  // namespace bc::support
