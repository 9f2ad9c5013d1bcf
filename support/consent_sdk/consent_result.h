#pragma once

namespace bc::support::user_agreement {

// What the ad service and the attribution starter may do under the player's consent.
struct ConsentResult {
  bool CanShowAds = true;
  bool CanShowPersonalizedAds = true;
  friend bool operator==(const ConsentResult&, const ConsentResult&) = default;
};

}  // namespace bc::support::user_agreement
