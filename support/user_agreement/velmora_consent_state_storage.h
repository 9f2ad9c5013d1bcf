#pragma once

#include <string_view>
#include <vector>

#include "support/user_agreement/velmora_consent_state.h"

namespace bc::support::user_agreement {

// The player's stored agreement: a JSON array of states under one preference key.
class VelmoraConsentStateStorage {
 public:
  static constexpr std::string_view kKey = "VELMORA_USER_AGREEMENT:STATE";

  virtual ~VelmoraConsentStateStorage() = default;

  // The stored states; none when nothing is stored. A stored value that is
  // not an array of states reads as none (with a warning) so that the next
  // save replaces it instead of every later check failing on it.
  virtual std::vector<VelmoraConsentState> FindAll();
  virtual void Save(const std::vector<VelmoraConsentState>& states);
  virtual void ClearAll();
  virtual bool Exists();
};

}  // namespace bc::support::user_agreement
