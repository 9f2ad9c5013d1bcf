#pragma once

#include <functional>
#include <memory>

#include "platform/async/cancellation_token.h"
#include "platform/async/task.h"
#include "platform/core/event.h"
#include "support/user_agreement/gdpr_helper.h"
#include "support/user_agreement/velmora_consent_form.h"
#include "support/user_agreement/velmora_consent_state_storage.h"

namespace bc::support::user_agreement {

// The package's own consent: whether the player agreed to the terms and the
// privacy policy, asked with the package's dialog where the GDPR does not
// put the consent SDK in charge.
class VelmoraConsentService {
 public:
  VelmoraConsentService(std::shared_ptr<IVelmoraConsentForm> form, std::shared_ptr<IGdprHelper> gdpr,
                        std::shared_ptr<VelmoraConsentStateStorage> storage);

  bool IsAuthorized();
  bool IsConsentFormRequired();
  bool LoadIsAgreed();
  async::Task<void> ShowConsentFormAsync(async::CancellationToken token = {});
  // True when the dialog was shown, whatever the player chose.
  async::Task<bool> ShowConsentFormIfRequiredAsync(async::CancellationToken token = {});
  void SaveAgreement(const VelmoraConsentState& state);
  void ClearAll();

  // Raised with the new state whenever a different agreement is stored.
  static core::HandlerId AddConsentChanged(std::function<void(const VelmoraConsentState&)> handler);
  static bool RemoveConsentChanged(core::HandlerId id);

 private:
  std::shared_ptr<IVelmoraConsentForm> form_;
  std::shared_ptr<IGdprHelper> gdpr_;
  std::shared_ptr<VelmoraConsentStateStorage> storage_;
};

}  // namespace bc::support::user_agreement
