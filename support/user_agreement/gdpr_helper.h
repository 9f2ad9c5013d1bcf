#pragma once

namespace bc::support::user_agreement {

// Whether the GDPR governs consent on this device (the consent SDK then owns it).
class IGdprHelper {
 public:
  virtual ~IGdprHelper() = default;
  virtual bool IsGdprRequired() = 0;
};

}  // namespace bc::support::user_agreement
