#pragma once

#include <string>

#include "platform/engine/scene/component.h"
#include "support/consent_sdk/iconsent_sdk_service.h"
#include "support/user_agreement/gdpr_helper.h"

namespace bc::analytics {

// Sets the install-attribution SDK up when its object is made (the object
// then outlives scene changes), and starts it once the player's consent is
// known.
class AttributionManager : public engine::Component {
 public:
  // Initialises the SDK with the build's developer key and app id, naming
  // this object as the receiver of its conversion callbacks; debug output off.
  void Awake() override;

  // Sets a non-empty user id as the SDK's customer id, hands it the consent
  // state of the user-agreement package's consent service and starts it.
  static void StartAttribution(const std::string& userId);
  // The same over the given consent answers.
  static void StartAttribution(const std::string& userId, support::user_agreement::IGdprHelper& gdpr,
                               support::user_agreement::IConsentSdkService& consent);
};

}  // namespace bc::analytics
